/*
 * A read-only scrolling view of a long text that lays out only the paragraphs it draws. The
 * constructor records where each paragraph begins. A Fenwick tree in tree_ holds each paragraph's
 * wrapped lines beyond the first, so the vertical scroll value, which counts lines, maps to a
 * paragraph and back. VisitVisible walks from the paragraph at the scroll value down the viewport,
 * and Layout wraps each paragraph on first use, adding its true line count to the tree. Painting,
 * hit testing and the probes all go through VisitVisible, and UpdateScrollRange runs after it
 * because those layouts grow the range. A change of width or font clears every layout and count,
 * then keeps the top paragraph in view.
 */
#include "framework/ListingView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextCharFormat>
#include <algorithm>

namespace {

// Layouts kept: far more than a screen shows; scrolling far away lays out anew.
constexpr std::size_t kKeptLayouts = 256;

}  // namespace

// Paragraph p begins after the p-th line feed, so n line feeds give n + 1 paragraphs, and a text
// that ends in a line feed gets an empty last one.
ListingView::ListingView(QString text, QTextOption::WrapMode wrap)
    : text_(std::move(text)), wrap_(wrap) {
    starts_.push_back(0);
    for (qsizetype i = text_.indexOf(u'\n'); i >= 0; i = text_.indexOf(u'\n', i + 1))
        starts_.push_back(i + 1);
    // One slot more than there are paragraphs, because the tree is indexed from 1; all extras
    // start at 0, so every paragraph counts as one line.
    tree_.assign(starts_.size() + 1, 0);
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setCursor(Qt::IBeamCursor);
    // The scroll value counts lines, so an arrow key moves by one line.
    verticalScrollBar()->setSingleStep(1);
}

// The line feed ending paragraph p lies at Start(p + 1) - 1 and is left out; the last paragraph
// runs to the end of the text.
QString ListingView::Paragraph(int p) const {
    const qsizetype end = p + 1 < Paragraphs() ? Start(p + 1) - 1 : text_.size();
    return text_.mid(Start(p), end - Start(p));
}

int ListingView::LineHeight() const {
    return std::max(1, fontMetrics().lineSpacing());
}

int ListingView::TextWidth() const {
    return std::max(1, viewport()->width() - 2 * kMargin);
}

int ListingView::VisibleLines() const {
    return std::max(1, (viewport()->height() - 2 * kMargin) / LineHeight());
}

// One line per paragraph before p, plus the prefix sum of their extras; i & -i strips the lowest
// set bit. For example, with extras 0, 2, 0, LinesBefore(2) = 2 + 2 = 4.
int ListingView::LinesBefore(int p) const {
    int lines = p;
    for (int i = p; i > 0; i -= i & -i) lines += tree_[static_cast<std::size_t>(i)];
    return lines;
}

// The paragraph in which the line `line` lies, and which of its lines it is: the last paragraph
// that begins at or before it, found by descending the tree.
std::pair<int, int> ListingView::ParagraphAtLine(int line) const {
    const int n = Paragraphs();
    int step = 1;
    while (step * 2 <= n) step *= 2;
    int p = 0;
    int before = 0;
    for (; step > 0; step /= 2) {
        const int next = p + step;
        if (next > n) continue;
        const int lines = before + step + tree_[static_cast<std::size_t>(next)];
        if (lines <= line) {
            p = next;
            before = lines;
        }
    }
    // A line past the end of the text falls in the last paragraph, at a row beyond its last line.
    if (p >= n) {
        p = n - 1;
        before = LinesBefore(p);
    }
    return {p, line - before};
}

// Slot p + 1 holds paragraph p; ~i + 1 equals -i, so the step is the lowest set bit, climbing to
// every slot that covers p.
void ListingView::AddExtraLines(int p, int delta) {
    for (std::size_t i = static_cast<std::size_t>(p) + 1; i < tree_.size(); i += i & (~i + 1))
        tree_[i] += delta;
}

// The line counts belong to the old width, so they are cleared with the layouts. Recording the
// width lets paintEvent and resizeEvent notice the next change.
void ListingView::ForgetLayouts() {
    layouts_.clear();
    std::fill(tree_.begin(), tree_.end(), 0);
    laidOutWidth_ = TextWidth();
}

const QTextLayout& ListingView::Layout(int p) {
    if (const auto found = layouts_.find(p); found != layouts_.end()) return *found->second;
    // When the cache is full it is emptied as a whole. The tree keeps its counts, so laying out a
    // paragraph again at the same width adds a delta of 0.
    if (layouts_.size() >= kKeptLayouts) layouts_.clear();
    auto layout = std::make_unique<QTextLayout>(Paragraph(p), font());
    QTextOption option;
    option.setWrapMode(wrap_);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const int height = LineHeight();
    int lines = 0;
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(TextWidth());
        // Rows are placed relative to the paragraph's own top; the caller adds the paragraph's top
        // when drawing.
        line.setPosition(QPointF(0, lines++ * height));
    }
    layout->endLayout();
    // known is 1 plus the paragraph's current extra. The delta sets that extra to lines - 1, and
    // an empty paragraph, which may have no line, still takes one.
    const int known = LinesBefore(p + 1) - LinesBefore(p);
    AddExtraLines(p, std::max(lines, 1) - known);
    return *layouts_.emplace(p, std::move(layout)).first->second;
}

void ListingView::VisitVisible(const Visit& visit) {
    const int height = LineHeight();
    auto [p, line] = ParagraphAtLine(verticalScrollBar()->value());
    int top = kMargin - line * height;
    for (; p < Paragraphs() && top < viewport()->height(); ++p) {
        // Layout may change the tree while this loop runs; each next top comes from the line count
        // of the paragraph just laid out.
        const QTextLayout& layout = Layout(p);
        visit(p, layout, top);
        top += std::max(layout.lineCount(), 1) * height;
    }
}

// Scrolled to the end, the last line lies wholly in view.
void ListingView::UpdateScrollRange() {
    QScrollBar* bar = verticalScrollBar();
    const int visible = VisibleLines();
    bar->setPageStep(visible);
    // The maximum is the total number of lines less those that fit in the viewport, and never
    // below 0.
    bar->setRange(0, std::max(0, LinesBefore(Paragraphs()) - visible));
}

std::pair<qsizetype, qsizetype> ListingView::Selection() const {
    return std::minmax(anchor_, cursor_);
}

void ListingView::paintEvent(QPaintEvent* e) {
    // A width change is caught here as well, so no paragraph is drawn at a width it was not
    // wrapped for.
    if (TextWidth() != laidOutWidth_) ForgetLayouts();
    QPainter painter(viewport());
    painter.setPen(palette().text().color());
    QTextCharFormat selected;
    selected.setBackground(palette().highlight());
    selected.setForeground(palette().highlightedText());
    const auto [from, to] = Selection();
    VisitVisible([&](int p, const QTextLayout& layout, int top) {
        QList<QTextLayout::FormatRange> ranges;
        const qsizetype start = Start(p);
        // The selection is clipped to this paragraph's characters; the line feed between
        // paragraphs is never highlighted.
        const qsizetype a = std::max(from, start);
        const qsizetype b = std::min(to, start + layout.text().size());
        if (a < b) ranges.append({static_cast<int>(a - start), static_cast<int>(b - a), selected});
        // Only the region being repainted is drawn.
        layout.draw(&painter, QPointF(kMargin, top), ranges, e->rect());
    });
    // The paragraphs just laid out may have wrapped.
    UpdateScrollRange();
}

// The scroll bar counts lines, not pixels: the view is drawn anew from its top line.
void ListingView::scrollContentsBy(int, int) {
    viewport()->update();
}

// A new width or font wraps the text anew; the paragraph at the top stays there.
void ListingView::Relayout() {
    const int top = ParagraphAtLine(verticalScrollBar()->value()).first;
    ForgetLayouts();
    UpdateScrollRange();
    // Returns to the first line of the paragraph that was at the top, now counted at the new
    // width.
    verticalScrollBar()->setValue(LinesBefore(top));
    viewport()->update();
}

void ListingView::resizeEvent(QResizeEvent* e) {
    QAbstractScrollArea::resizeEvent(e);
    // A change of height keeps the layouts; only the page step and the range change.
    if (TextWidth() != laidOutWidth_) {
        Relayout();
    } else {
        UpdateScrollRange();
    }
}

void ListingView::changeEvent(QEvent* e) {
    QAbstractScrollArea::changeEvent(e);
    if (e->type() == QEvent::FontChange) Relayout();
}

void ListingView::keyPressEvent(QKeyEvent* e) {
    QScrollBar* bar = verticalScrollBar();
    if (e == QKeySequence::SelectAll) {
        // Selecting everything draws it at once, but it does not scroll.
        anchor_ = 0;
        cursor_ = text_.size();
        viewport()->update();
    } else if (e == QKeySequence::Copy) {
        const auto [from, to] = Selection();
        if (from < to) QGuiApplication::clipboard()->setText(text_.mid(from, to - from));
    } else if (e == QKeySequence::MoveToStartOfDocument) {
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
    } else if (e == QKeySequence::MoveToEndOfDocument) {
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
    } else {
        QAbstractScrollArea::keyPressEvent(e);
    }
}

// The place in the text nearest to a point of the viewport: above the text its start in view,
// below it its end in view.
qsizetype ListingView::OffsetAt(const QPoint& point) {
    const int height = LineHeight();
    // -1 means no paragraph holds the point yet, and end then follows the end of the last
    // paragraph visited.
    qsizetype offset = -1;
    qsizetype end = 0;
    VisitVisible([&](int p, const QTextLayout& layout, int top) {
        const int lines = std::max(layout.lineCount(), 1);
        end = Start(p) + layout.text().size();
        // Once a place is found, or while the point lies below this paragraph, the visit only
        // moves end forward.
        if (offset >= 0 || point.y() >= top + lines * height) return;
        // A point in the top margin, or in a paragraph without lines, maps to the start of that
        // paragraph.
        if (point.y() < top || layout.lineCount() == 0) {
            offset = Start(p);
            return;
        }
        // The row index is clamped so that a point in the last row's leftover pixels still hits
        // the last line.
        const QTextLine line = layout.lineAt(std::min((point.y() - top) / height, lines - 1));
        offset = Start(p) + line.xToCursor(point.x() - kMargin);
    });
    return offset >= 0 ? offset : end;
}

void ListingView::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(e);
        return;
    }
    cursor_ = OffsetAt(e->position().toPoint());
    // With Shift held, the anchor stays put and the selection grows to the click.
    if (!(e->modifiers() & Qt::ShiftModifier)) anchor_ = cursor_;
    viewport()->update();
}

void ListingView::mouseMoveEvent(QMouseEvent* e) {
    // Only a drag with the left button held moves the selection end.
    if (!(e->buttons() & Qt::LeftButton)) return;
    cursor_ = OffsetAt(e->position().toPoint());
    viewport()->update();
}

int ListingView::TextHeight() {
    // Laying out every paragraph makes the tree exact, even if the cache is cleared along the way.
    for (int p = 0; p < Paragraphs(); ++p) Layout(p);
    return LinesBefore(Paragraphs()) * LineHeight();
}

// Scrolled to the end, where the range grows while the paragraphs in view are laid out until it
// stands, the last line lies wholly in view; and no line is wider than the view.
bool ListingView::EveryLineReachable() {
    QScrollBar* bar = verticalScrollBar();
    const int before = bar->value();
    // Each pass lays out the paragraphs shown at the end, which can raise the maximum; the loop
    // stops when one pass leaves it unchanged.
    for (int last = -1; bar->maximum() != last;) {
        last = bar->maximum();
        bar->setValue(last);
        VisitVisible([](int, const QTextLayout&, int) {});
        UpdateScrollRange();
    }
    bool fits = true;
    int bottom = -1;
    VisitVisible([&](int p, const QTextLayout& layout, int top) {
        for (int i = 0; i < layout.lineCount(); ++i)
            fits = fits && layout.lineAt(i).naturalTextWidth() <= TextWidth() + 0.5;
        if (p == Paragraphs() - 1) bottom = top + std::max(layout.lineCount(), 1) * LineHeight();
    });
    bar->setValue(before);
    // bottom is still -1 when the last paragraph was never drawn.
    return fits && bottom >= 0 && bottom <= viewport()->height();
}
