#pragma once

#include <QColor>
#include <QWidget>

namespace varnika::ui {

// Small pie gauge (`G2`): a filled sector for value/max over a background disc.
class PieGauge : public QWidget {
    Q_OBJECT
public:
    explicit PieGauge(QWidget* parent = nullptr);

    int value() const { return value_; }
    int maxValue() const { return max_; }
    void setValue(int v);
    void setMaxValue(int m);
    QColor foreColor() const { return fore_; }
    void setForeColor(const QColor& c);
    QColor backColor() const { return back_; }
    void setBackColor(const QColor& c);

    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int value_ = 0;
    int max_ = 100;
    QColor fore_{Qt::green};
    QColor back_{Qt::white};
};

}  // namespace varnika::ui
