#pragma once

#include <QLocale>
#include <QString>

namespace platform {

// Formats a number with a picture such as "0.000 Kg", "#,##0.000" or "00000000":
// 0 a digit always shown, # a digit shown only when significant, the first point the decimal
// separator, a comma anywhere in the integer part turns on thousands grouping, text in single
// or double quotes and any other character are copied. Up to three sections separated by ';'
// serve positive, negative (shown without its sign) and zero values. The value is rounded half
// away from zero to the picture's decimals. Separators are the locale's.
QString formatPicture(const QString &picture, double value, const QLocale &locale = QLocale());

} // namespace platform
