#pragma once

#include "platform/soap/Value.h"

#include <QString>

// Lexical forms of the XML Schema simple types the contracts use.
namespace soap::xsd {

bool isKnown(QStringView type);

// The text of a value for an XML Schema type. Throws soap::Error when the value does not fit.
QString toText(const Value &value, QStringView type);

// The value a text stands for (decimal and dateTime as value objects). Throws soap::Error.
Value fromText(const QString &text, QStringView type);

// The XML Schema type that carries a value sent as anyType.
QString typeFor(const Value &value);

} // namespace soap::xsd
