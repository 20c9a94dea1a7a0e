#pragma once

// The kind of the object whose edit started a calculation: -1 none (the whole return), 0 a form,
// 1 a slip, 2 interview data.
using ENUMTYPE_FROM = int;
