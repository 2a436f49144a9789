#include "ui/workbench/status_clock.h"

#include <QRegularExpression>

namespace orunel {

QString WithoutSeconds(QString format) {
  // A seconds field with the separator before it ("." ":" or another sign, a blank allowed), and any
  // fraction after it.
  static const QRegularExpression seconds(QStringLiteral("[^\\w\\s']?\\s?s{1,2}(?:[.,]z{1,3})?"));
  return format.remove(seconds).trimmed();
}

QString ClockFormat(const QLocale& locale) {
  return WithoutSeconds(locale.timeFormat(QLocale::ShortFormat));
}

QString ClockText(const QLocale& locale, const QTime& time) {
  return locale.toString(time, ClockFormat(locale));
}

}  // namespace orunel
