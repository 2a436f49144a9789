#pragma once
// The status line's clock: the time in the desktop's short form, to the minute. The clock changes once
// a minute (an idle window wakes no oftener), so seconds, which some short forms carry ("HH:mm:ss" in
// the C locale), would stand at ":00" and read wrong; they are left out of the form.
#include <QLocale>
#include <QString>
#include <QTime>

namespace orunel {

// A time format without its seconds (and their fraction) and the separator before them: "HH:mm:ss"
// gives "HH:mm", "h:mm:ss AP" gives "h:mm AP"; a format without seconds is kept.
QString WithoutSeconds(QString format);

// The locale's short time format without its seconds.
QString ClockFormat(const QLocale& locale);

// The clock's text for time in locale.
QString ClockText(const QLocale& locale, const QTime& time);

}  // namespace orunel
