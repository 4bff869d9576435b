/*
 * A frameless message dialog that turns an error into text for the user. Translate picks one of
 * three paths: lost connections and lock timeouts are shown as they are, messages with the
 * accounting marker open a list of inconsistencies, and the rest are worded by a database
 * function. The first and last paths keep the raw message beside the displayed text so that both
 * can be copied. Each path that opens a dialog blocks until it is closed.
 */
#include "forms/TF_Erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include "forms/Dialogs.h"
#include "forms/TF_ProcessarContabilizacaoInconsistencia.h"
#include "platform/Error.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "module/AliasModulo.h"

// Starts null, and the constructor does not set it.
TF_Erro *F_Erro = nullptr;

namespace {
// Evaluated once during static initialisation, so aliasModulo() must not rely on globals of other
// source files being ready.
const QString kAlias = aliasModulo();
const QString kMarcaContabil = QStringLiteral("CTB_ONLINE");
} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("F_Erro"));
    // The children below are placed at absolute positions, so the size is fixed to match them.
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(20, 24, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(90, 24, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    // Switches off the memo's built-in edit menu; a right click sends customContextMenuRequested
    // instead, which opens PopupMenu1.
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    QPalette memoPal = Memo1->palette();
    memoPal.setColor(QPalette::Text, QColor(0, 0, 128));
    memoPal.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memoPal);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    // Both actions are created without text, which retranslateUi() fills in at the end of the
    // constructor.
    Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    Fechar1 = PopupMenu1->addAction(QString());
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    Fechar1->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // The memo is the only control that takes the focus; its context menu's shortcut closes.
    Memo1->addAction(Fechar1);
    Memo1->addAction(Copiarinformaestcnicas1);
    Memo1->installEventFilter(this);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
    connect(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    connect(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(190, 160, 100, 25);
    SpeedButton1->setAutoRaise(true);
    // A click on the button must not take the focus from the memo, where the shortcut and the key
    // filter work.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont bold = SpeedButton1->font();
    bold.setBold(true);
    SpeedButton1->setFont(bold);
    SpeedButton1->setStyleSheet(QStringLiteral("color: navy"));
    connect(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    // Has to come last, since it writes to widgets and actions created above.
    retranslateUi();
}

void TF_Erro::retranslateUi()
{
    setWindowTitle(tr("Mensagem"));
    Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
    Fechar1->setText(tr("Fechar"));
    SpeedButton1->setText(tr("&OK"));
}

// The palette change in the constructor already arrives here, before the child widgets exist, so
// only a language change may touch them.
void TF_Erro::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

bool TF_Erro::eventFilter(QObject *watched, QEvent *event)
{
    // Enter is the shortcut of "Fechar"; the memo would otherwise take the key for itself.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Goes through the action, so Enter, the menu entry and the button all end in
            // SpeedButton1Click. Returning true keeps the key from the memo.
            Fechar1->trigger();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TF_Erro::paintEvent(QPaintEvent *event)
{
    // The background artwork: a white card with a navy border.
    QDialog::paintEvent(event);
    QPainter p(this);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    // A pen 2 pixels wide is centred on the line, so the rectangle is moved in by 1 on each side;
    // otherwise the outer half of the border would be cut off.
    p.drawRect(rect().adjusted(1, 1, -1, -1));
}

void TF_Erro::Translate(QObject *, const std::exception &E)
{
    // A lost connection or a lock wait is already worded in the user's language, and asking the
    // database for wording would be the first statement of a connection that is coming back.
    if (auto *dbError = dynamic_cast<const db::DbError *>(&E);
        dbError && (dbError->isConnectionLost() || dbError->isLockTimeout())) {
        sMensagemTecnica = dbError->message();
        Memo1->setPlainText(dbError->message());
        Memo1->setFocus();
        forms::execModal(*this);
        return;
    }
    Translate(platform::messageOf(E));
}

// The marker may stand anywhere in the message but must match in case: a text with "ctb_online"
// takes the ordinary path.
void TF_Erro::Translate(const QString &message)
{
    if (!message.contains(kMarcaContabil, Qt::CaseSensitive))
        translateOrdinary(message);
    else
        showAccountingInconsistencies();
}

// Keeps the raw message before asking for the wording, so it can be copied even if the query
// fails. The query lives only inside the try block and is gone before the dialog starts to wait
// for the user.
void TF_Erro::translateOrdinary(const QString &message)
{
    sMensagemTecnica = message;
    QString wording;
    try {
        db::Query q(kAlias);
        q.setSql(QStringLiteral("select voran.pkg_erro__mensagem_erro(:1) mensagem"));
        // Bound as a parameter because a raw error message can contain quotes, which would break
        // the statement if pasted into it.
        q.paramByName(QStringLiteral("1")).setAsString(message);
        q.open();
        wording = q.fieldByName(QStringLiteral("mensagem")).asString();
    } catch (const std::exception &) {
        // Without the database's wording the raw message is still better than nothing.
        wording = message;
    }
    Memo1->setPlainText(wording);
    Memo1->setFocus();
    forms::execModal(*this);
}

// Runs one procedure, shows the list if its query returns rows, and then clears the data. This
// dialog itself is not shown, and its memo and technical message keep their former content. If the
// first block throws, the error goes to the caller with no list and no clean-up.
void TF_Erro::showAccountingInconsistencies()
{
    auto runBlock = [](const QStringList &lines) {
        db::Query q(kAlias);
        // The lines become one, so a "--" comment in any of them would swallow everything after
        // it.
        q.setSql(lines.join(QLatin1Char(' ')));
        q.execSql();
    };
    auto zera = [&] {
        runBlock({QStringLiteral("DO $$ BEGIN"),
                  QStringLiteral("  CALL VORAN_FIS.PKG_INCONSISTENCIA_CONTABIL__ZERA_INCONSISTENCIA();"),
                  QStringLiteral("  DELETE FROM VORAN_FIS.INCONSISTENCIA_CONTABILIZACAO;"),
                  QStringLiteral("END $$")});
    };
    runBlock({QStringLiteral("DO $$ BEGIN"),
              QStringLiteral("  CALL VORAN_FIS.PKG_INCONSISTENCIA_CONTABIL__GRAVA_INCONSISTENCIA();"),
              QStringLiteral("END $$")});
    try {
        // The list takes the accounting context as it stands now, so setAccountingContext has to
        // be called before such an error arrives.
        TF_ProcessarContabilizacaoInconsistencia list(m_accounting, parentWidget());
        // Reopened so that the rows are read after the procedure above has run.
        list.Q_Inconsistencia->close();
        list.Q_Inconsistencia->open();
        if (list.Q_Inconsistencia->recordCount() > 0)
            forms::execModal(list);
    } catch (...) {
        // By now the list and its query have been destroyed. Should the clean-up throw as well,
        // its error replaces the one being passed on.
        zera(); // the clean-up runs whatever happened to the list
        throw;
    }
    zera();
}

void TF_Erro::SpeedButton1Click()
{
    done(QDialog::Accepted);
}

// Copies the text as displayed, a blank line and then the raw message. The two parts are the same
// when no database wording was obtained.
void TF_Erro::Copiarinformaestcnicas1Click()
{
    const QString text = tr("****** Mensagem Exibida ******") + QLatin1Char('\n') + Memo1->toPlainText() + QLatin1Char('\n')
                         + QLatin1Char('\n') + tr("****** Mensagem Técnica ******") + QLatin1Char('\n')
                         + sMensagemTecnica + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(text);
}
