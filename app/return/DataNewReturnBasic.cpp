#include "DataNewReturnBasic.h"

DataNewReturnBasic::DataNewReturnBasic() = default;

DataNewReturnBasic::~DataNewReturnBasic() = default;
