#include "aujourdhui.h"

#include <QDate>

std::chrono::year_month_day Aujourdhui() {
    const QDate jour = QDate::currentDate();
    return std::chrono::year_month_day{std::chrono::year(jour.year()),
                                       std::chrono::month(static_cast<unsigned>(jour.month())),
                                       std::chrono::day(static_cast<unsigned>(jour.day()))};
}
