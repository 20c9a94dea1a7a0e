#pragma once

#include "BaseTaxPage.h"
#include "CTaxData_Form.h"

#include <exception>
#include <vector>

class CTaxData_Form;
class QWidget;

// The makers of a form's pages, numbered from 1, each built when its tab is first shown. The
// caller sits in the program across the library boundary, so nothing may throw out: a page that
// fails to build is made as none. Returns how many were added.
template <class... Pages>
int appendProvincialPageMakers(std::vector<CTaxData_Form::PageMaker> &makers, CTaxData_Form *form)
{
    int number = 0;
    (makers.push_back({BaseTaxPage::numberedTitle(++number),
         [number, form](QWidget *owner) -> BaseTaxPage * {
             try {
                 return new Pages(number, form, owner);
             } catch (const std::exception &) {
                 return nullptr;
             }
         }}),
        ...);
    return number;
}
