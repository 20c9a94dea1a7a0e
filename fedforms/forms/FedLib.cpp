#include "FedLib.h"

FedLib::FedLib() = default;
