#pragma once

#include <QDateTime>

namespace platform {

// The module's date-time value: days since 30 December 1899, the fraction being the time of day.
using TDateTime = double;

TDateTime toTDateTime(const QDateTime &dt);
QDateTime fromTDateTime(TDateTime value);

// The module's fixed text forms: "dd/mm/yyyy", with " hh:mm:ss" when there is a time of day.
QString dateText(const QDate &d);
// A date as a screen shows it: "dd/mm/yyyy" in Portuguese and Spanish, ISO (yyyy-mm-dd) in
// English, by the process's locale (the module's language sets it); dateText stays the form
// the module converts with.
QString displayDateFormat();
QString displayDateText(const QDate &d);
QString dateTimeText(const QDateTime &dt);
// Reads "dd/mm/yyyy" (optionally followed by a time); invalid when the text is not a date.
QDateTime parseDateTimeText(const QString &text);

} // namespace platform
