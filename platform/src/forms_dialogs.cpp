#include "lvxplatform/forms.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBoundaryFinder>

#include <algorithm>

namespace lvx::forms {

namespace {

// Gives a word too wide for a line of a message box a break point between
// each two of its letters (a zero-width space, which shows nothing): the box
// breaks lines only where words allow it, and a longer word, such as a typed
// name that leads out of a folder, ran off its right edge.
QString BreakOverlongWords(const QString& text, const QFontMetrics& metrics, int lineWidth) {
    constexpr QChar kBreak(0x200B);
    QString out;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !text.at(end).isSpace()) {
            ++end;
        }
        const QString word = text.mid(start, end - start);
        if (metrics.horizontalAdvance(word) <= lineWidth) {
            out += word;
        } else {
            // Between letters as the reader sees them: an accent stays on its
            // letter.
            QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, word);
            qsizetype from = 0;
            for (qsizetype to = letters.toNextBoundary(); to > 0; to = letters.toNextBoundary()) {
                if (from > 0) {
                    out += kBreak;
                }
                out += word.mid(from, to - from);
                from = to;
            }
        }
        while (end < text.size() && text.at(end).isSpace()) {
            out += text.at(end);
            ++end;
        }
        start = end;
    }
    return out;
}

// A window manager draws a title in a bold face about the size of the
// window's text, between the window's icon and its three buttons, each about
// as wide as the bar is high; a dialog narrower than that has its title cut.
int TitleBarWidth(const QWidget& window, const QString& title) {
    constexpr int kEndMargin = 8;
    QFont font = window.font();
    font.setBold(true);
    const int bar = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    return QFontMetrics(font).horizontalAdvance(title) + 4 * bar + 2 * kEndMargin;
}

} // namespace

MsgResult QtDialogs::MsgBox(QWidget* parent, const QString& text, MsgButtons buttons, MsgIcon icon,
                            const QString& title) {
    QMessageBox box(parent);
    box.setWindowTitle(title);
    // A box that wraps is about half the screen wide, and at most 500 pixels:
    // a word half that wide fits on its lines.
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen != nullptr ? screen->availableGeometry().width() : 800;
    box.setText(BreakOverlongWords(text, box.fontMetrics(), std::min(screenWidth / 2, 500) / 2));
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case MsgIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case MsgIcon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    }
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        break;
    case MsgButtons::RetryCancel:
        box.setStandardButtons(QMessageBox::Retry | QMessageBox::Cancel);
        break;
    }
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return MsgResult::Cancel;
    case QMessageBox::Yes:
        return MsgResult::Yes;
    case QMessageBox::No:
        return MsgResult::No;
    case QMessageBox::Retry:
        return MsgResult::Retry;
    default:
        break;
    }
    // A box closed without a button answers as its escape button would.
    return buttons == MsgButtons::Ok ? MsgResult::Ok
           : buttons == MsgButtons::YesNo
               ? MsgResult::No
               : (box.result() == QMessageBox::Ok ? MsgResult::Ok : MsgResult::Cancel);
}

QString QtDialogs::InputBox(QWidget* parent, const QString& prompt, const QString& title,
                            const QString& defaultText) {
    // Held by a guarded pointer: a parent that goes while the box is open
    // takes the box with it.
    const QPointer<QInputDialog> dialog = new QInputDialog(parent);
    dialog->setWindowTitle(title);
    dialog->setLabelText(prompt);
    dialog->setTextValue(defaultText);
    // The dialog's layout takes its width from its parts, between the style's
    // margins: the entry line is made wide enough for the title.
    if (auto* entry = dialog->findChild<QLineEdit*>()) {
        const QStyle* style = dialog->style();
        entry->setMinimumWidth(TitleBarWidth(*dialog, title) -
                               style->pixelMetric(QStyle::PM_LayoutLeftMargin, nullptr, dialog) -
                               style->pixelMetric(QStyle::PM_LayoutRightMargin, nullptr, dialog));
    }
    const int answer = dialog->exec();
    if (dialog.isNull()) {
        return {};
    }
    const QString text = answer == QDialog::Accepted ? dialog->textValue() : QString();
    delete dialog;
    return text;
}

void QtDialogs::Beep() {
    QApplication::beep();
}

} // namespace lvx::forms
