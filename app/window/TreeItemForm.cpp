/*
 * Adds no state to TreeItem, so nothing needs releasing here.
 */
#include "TreeItemForm.h"

TreeItemForm::TreeItemForm() = default;

TreeItemForm::~TreeItemForm() = default;
