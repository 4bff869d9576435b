#pragma once

#include <QString>

class QToolBar;
class QToolButton;

namespace forms {

// A flat tool-bar button of the module's windows, appended to the bar and owned by it. It takes
// no focus: the keyboard stays in the form's fields and reaches the buttons by their shortcuts.
QToolButton *addToolBarButton(QToolBar &bar, const QString &objectName);

} // namespace forms
