#pragma once
// The scrolling view of a long message (Dialogs.cpp) and what the probes ask of it
// (DialogProbes.cpp). Only framework/ includes this header, so it may show Qt types.

#include <QAbstractScrollArea>
#include <QString>
#include <QTextLayout>
#include <QTextOption>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// A read-only view of a plain text of any length. Each of its paragraphs (ended by a line feed)
// is laid out only when it comes into view, so a text of millions of lines opens at once, where a
// text document would build a block for every line first. Paragraphs wrap at the view's width,
// at blanks or, with QTextOption::WrapAnywhere, anywhere; the view scrolls by the lines on the
// screen. A paragraph not yet laid out counts as one line, so the scroll bar's range grows to its
// true size as the wrapped paragraphs come into view. Text is selected with the mouse or Ctrl+A
// and copied with Ctrl+C.
class ListingView : public QAbstractScrollArea {
  public:
    ListingView(QString text, QTextOption::WrapMode wrap);

    const QString& Text() const { return text_; }
    int Paragraphs() const { return static_cast<int>(starts_.size()); }
    // The room left and right of the text, and above and below it.
    static constexpr int kMargin = 4;

    // For the probes (DialogProbes.cpp), which tell a test which lines can be brought into view.
    int TextHeight();           // the whole text as laid out, in pixels
    bool EveryLineReachable();  // scrolling brings every line wholly into view

  protected:
    void paintEvent(QPaintEvent* e) override;
    void scrollContentsBy(int dx, int dy) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    // A paragraph in view, its layout and the row of its first line on the viewport.
    using Visit = std::function<void(int paragraph, const QTextLayout& layout, int top)>;

    QString Paragraph(int p) const;
    qsizetype Start(int p) const { return starts_[static_cast<std::size_t>(p)]; }
    int LineHeight() const;
    int TextWidth() const;
    int VisibleLines() const;

    // The lines the view scrolls by: paragraph p takes 1 + extra_p of them, where extra_p stays 0
    // until p is laid out. A Fenwick tree over extra_ gives both directions in O(log n).
    int LinesBefore(int p) const;
    std::pair<int, int> ParagraphAtLine(int line) const;
    void AddExtraLines(int p, int delta);
    void ForgetLayouts();
    void Relayout();
    const QTextLayout& Layout(int p);
    void VisitVisible(const Visit& visit);
    void UpdateScrollRange();

    qsizetype OffsetAt(const QPoint& point);
    std::pair<qsizetype, qsizetype> Selection() const;

    QString text_;
    QTextOption::WrapMode wrap_;
    std::vector<qsizetype> starts_;  // where each paragraph begins in text_
    std::vector<int> tree_;          // Fenwick tree of the extra lines, 1-based
    std::unordered_map<int, std::unique_ptr<QTextLayout>> layouts_;
    int laidOutWidth_ = -1;
    qsizetype anchor_ = 0;
    qsizetype cursor_ = 0;
};
