#include "EventForwardEdit.h"

EventForwardEdit::EventForwardEdit(ENUMTYPE_FORM formId)
    : QEvent(Type)
    , m_nFormId(formId)
{ }

EventForwardEdit::~EventForwardEdit() = default;
