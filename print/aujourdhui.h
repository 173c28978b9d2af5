// Today's date in the system's time zone, for the date printed on a worksheet.
#pragma once

#include <chrono>

std::chrono::year_month_day Aujourdhui();
