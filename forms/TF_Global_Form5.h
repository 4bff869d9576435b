#pragma once

#include <QDialog>

class QFrame;
class QToolBar;

// The frame every screen shares, layout only: a white tool bar strip across the top
// (Panel_ToolBar with the margin Panel_TopToolBar, the button row ToolBar1 starting with
// Panel_Separator_1, and the bottom line Bevel_Panel) above the screen's own content, which
// goes into clientArea(). Behaviour lives in TF_Single_Form5.
class TF_Global_Form5 : public QDialog
{
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget *parent = nullptr);

    // Where a screen puts its content; it has no layout of its own until the screen sets one.
    QWidget *clientArea() const { return m_clientArea; }

protected:
    QFrame *Panel_ToolBar;
    QFrame *Panel_TopToolBar;
    QToolBar *ToolBar1;
    QFrame *Panel_Separator_1;
    QFrame *Bevel_Panel;

private:
    QWidget *m_clientArea;
};
