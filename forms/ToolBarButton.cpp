/*
 * Builds a flat button, appends it to the bar and returns it for the caller to add caption and
 * hint.
 */
#include "forms/ToolBarButton.h"

#include <QToolBar>
#include <QToolButton>

namespace forms {

QToolButton *addToolBarButton(QToolBar &bar, const QString &objectName)
{
    auto *button = new QToolButton(&bar);
    button->setObjectName(objectName);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Only a minimum, so longer captions can widen it.
    button->setMinimumSize(70, 26);
    button->setFixedHeight(26);
    bar.addWidget(button);
    return button;
}

} // namespace forms
