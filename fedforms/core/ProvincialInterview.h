#pragma once

#include <initializer_list>

class CFloatField;

// The provincial interview asks for amounts only; one below zero is a typing slip and becomes
// zero. Check boxes are left as they are.
void clampInterviewAmounts(std::initializer_list<CFloatField *> amounts);
