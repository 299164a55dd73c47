// The probes of Probes.h that measure the dialogs. Nothing of the program calls them, so the
// program's binary does not hold them.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScrollBar>

#include "framework/DialogInternals.h"
#include "framework/Internals.h"
#include "framework/Probes.h"

namespace {

void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    const QPointF global = target->mapToGlobal(QPointF(at));
    QMouseEvent event(type, QPointF(at), global,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

// What Ctrl+C puts on the clipboard, which is left empty again.
std::string Copied(ListingView& view) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    Press(&view, Qt::Key_C, Qt::ControlModifier);
    const std::string copied = clipboard->text().toStdString();
    clipboard->clear();
    return copied;
}

// Selecting as a user does, by keyboard and by mouse, in the view scrolled to its top.
void CopyFrom(ListingView& view, MessageBoxLook& look) {
    view.verticalScrollBar()->setValue(0);
    Press(&view, Qt::Key_A, Qt::ControlModifier);
    look.copiedAll = Copied(view);
    QWidget* area = view.viewport();
    const int line = view.fontMetrics().lineSpacing();
    const QPoint first(ListingView::kMargin, ListingView::kMargin + line / 2);
    const QPoint third(ListingView::kMargin, ListingView::kMargin + 2 * line + line / 2);
    Mouse(area, QEvent::MouseButtonPress, first, Qt::LeftButton);
    Mouse(area, QEvent::MouseMove, third, Qt::LeftButton);
    Mouse(area, QEvent::MouseButtonRelease, third, Qt::NoButton);
    look.copiedByDrag = Copied(view);
}

}  // namespace

MessageBoxLook LookOfMessageBox(const std::string& text) {
    MessageBoxLook look;
    if (!qApp) return look;
    std::unique_ptr<QDialog> box = NewMessageBox(text, nullptr);
    box->show();  // lays the box out as it appears
    look.height = box->height();
    look.screenHeight = ScreenArea(box.get()).height();
    const auto buttons = box->findChildren<QAbstractButton*>();
    look.buttonInside = !buttons.isEmpty() && look.height <= look.screenHeight;
    for (QAbstractButton* b : buttons) {
        const QRect inBox(b->mapTo(box.get(), QPoint(0, 0)), b->size());
        look.buttonInside = look.buttonInside && b->isVisible() && box->rect().contains(inBox);
    }
    const QString shown = ShownText(text);
    if (auto* view = box->findChild<ListingView*>()) {
        look.lineBreaks = view->Paragraphs() - 1;
        // Before the whole text is laid out for its height: scrolled to the end, the lines in
        // view are laid out as they come.
        look.everyLineReachable = view->EveryLineReachable();
        look.textHeight = view->TextHeight();
        CopyFrom(*view, look);
    }
    for (QLabel* label : box->findChildren<QLabel*>()) {
        if (label->text() != shown) continue;
        look.lineBreaks = static_cast<int>(label->text().count(u'\n') + label->text().count(u'\r'));
        look.textHeight = label->height();
        // Qt's box breaks lines only at blanks: a run longer than the label is wide is cut off.
        const QRect inBox(label->mapTo(box.get(), QPoint(0, 0)), label->size());
        look.everyLineReachable =
            box->rect().contains(inBox) &&
            WidestWord(shown, QFontMetrics(label->font())) <= label->contentsRect().width();
    }
    box->hide();
    return look;
}

void ShowMessageBoxOnce(const std::string& text) {
    if (!qApp) return;
    std::unique_ptr<QDialog> box = NewMessageBox(text, nullptr);
    box->show();
    box->grab();
    box->hide();
}

bool FileDialogListsAtFirst(const std::string& filter, const std::string& fileName) {
    if (!qApp) return false;
    auto dialog = NewFileDialog(QFileDialog::AcceptOpen, QString(), filter);
    const QRegularExpression inBrackets(QStringLiteral("\\(([^)]*)\\)"));
    const QRegularExpressionMatch match = inBrackets.match(dialog->selectedNameFilter());
    if (!match.hasMatch()) return false;
    const QStringList patterns = match.captured(1).split(u' ', Qt::SkipEmptyParts);
    return QDir::match(patterns, ToQ(fileName));
}
