#pragma once

#include "core/async.h"
#include "core/clock.h"
#include "day_map.h"
#include "statistics_periods.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <functional>
#include <optional>

namespace pv {

class PracticeStore;

// Where the statistics page reads what the copy of the live day map does not hold: the years
// that have a log file and the days of one of them. The practice log store in the program;
// tests hold loads back to see how a late one is treated.
struct PracticeYearSource {
    std::function<Future<QList<int>>()> availableYears;
    std::function<Future<DayMap>(int year)> loadYear;

    static PracticeYearSource of(const PracticeStore& store);
};

// The state of the statistics page: the period shown (year, month or week), any day inside
// it (the anchor), the years that can be visited, and the days of the anchor's year, with
// every figure the page shows derived from them. The current year's days come from the copy
// of the live day map handed over at opening, which never changes while the page is open;
// other years are read from their log files. The page writes nothing.
//
// Navigation that leaves the year shown reads that year first; until it arrives the previous
// period stays on screen. Every navigation supersedes the ones before it, so a read that
// arrives after a newer navigation is dropped instead of taking the page back.
class StatsPageState : public QObject {
    Q_OBJECT
    Q_PROPERTY(int period READ period NOTIFY changed)
    // Localisation keys of the period buttons, in period order.
    Q_PROPERTY(QStringList periodKeys READ periodKeys CONSTANT)
    Q_PROPERTY(QList<int> years READ years NOTIFY changed)
    Q_PROPERTY(QDate anchor READ anchor NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY changed)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY changed)
    // The three tiles: the total's label key and value, the practice days, the daily average.
    Q_PROPERTY(QString totalLabelKey READ totalLabelKey NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(int activeDays READ activeDays NOTIFY changed)
    Q_PROPERTY(QString dailyAverageText READ dailyAverageText NOTIFY changed)
    // The chart: minutes per value, the labels under it ({index, label} each), dots on the
    // year chart, and the week's best day (-1 for none).
    Q_PROPERTY(QList<double> chartValues READ chartValues NOTIFY changed)
    Q_PROPERTY(QVariantList axisMarks READ axisMarkList NOTIFY changed)
    Q_PROPERTY(bool showDots READ showDots NOTIFY changed)
    Q_PROPERTY(int highlightIndex READ highlightIndex NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)

public:
    // `days` is the copy of the live day map (or the made-up log of test mode). Opening starts
    // listing the years and shows the current year.
    StatsPageState(const PracticeStore& store, const Clock& clock, DayMap days,
                   QObject* parent = nullptr);
    StatsPageState(PracticeYearSource source, const Clock& clock, DayMap days,
                   QObject* parent = nullptr);
    ~StatsPageState() override;

    // Switches the period kind and keeps the anchor: from a past month, "Week" shows the week
    // holding its 1st and "Year" that month's year.
    Q_INVOKABLE void selectPeriod(int period);
    // One period back or forward, where the limits allow.
    Q_INVOKABLE void goBack();
    Q_INVOKABLE void goForward();
    // Shows the period of the current kind that holds `anchor`, reading its year if needed.
    Completion loadAnchor(const QDate& anchor);

    int period() const { return int(period_); }
    stats::Period periodKind() const { return period_; }
    static QStringList periodKeys();
    QList<int> years() const { return years_; }
    QDate anchor() const { return anchor_; }
    const DayMap& yearData() const { return yearData_; }
    // A year read is under way; the previous period stays on screen meanwhile.
    bool loading() const { return loading_; }

    QString caption() const { return view_.caption; }
    bool canGoBack() const { return view_.canGoBack; }
    bool canGoForward() const { return view_.canGoForward; }
    QString totalLabelKey() const { return view_.totalLabelKey; }
    qint64 totalSeconds() const { return view_.totalSeconds; }
    QString totalText() const;
    int activeDays() const { return view_.activeDays; }
    qint64 dailyAverageSeconds() const { return view_.dailyAverageSeconds; }
    QString dailyAverageText() const { return dailyAverageText(view_.dailyAverageSeconds); }
    QList<double> chartValues() const { return view_.chartValues; }
    const QList<stats::AxisMark>& axisMarks() const { return view_.axisMarks; }
    QVariantList axisMarkList() const;
    bool showDots() const { return period_ == stats::Period::Year; }
    int highlightIndex() const { return view_.highlightIndex.value_or(-1); }

    // The period's caption: 2025, 2025-03, or a week as 2025-03-03  —  03-09.
    static QString caption(stats::Period period, const QDate& anchor);
    // Whole minutes and hours to one decimal, both rounded: 2,700 s reads 45M | 0.8H.
    static QString dailyAverageText(qint64 seconds);

signals:
    void changed();

private:
    // Everything the page shows that follows from the period, the anchor, the year's days and
    // today, worked out once per change.
    struct View {
        QString caption;
        bool canGoBack = false;
        bool canGoForward = false;
        QString totalLabelKey;
        qint64 totalSeconds = 0;
        int activeDays = 0;
        qint64 dailyAverageSeconds = 0;
        QList<double> chartValues;
        QList<stats::AxisMark> axisMarks;
        std::optional<int> highlightIndex;
    };

    Async loadYears();
    Async load(QDate anchor, RequestGuard::Ticket ticket);
    DayMap currentYearDays(int year) const;
    void show(const QDate& anchor, DayMap yearData);
    void refresh();
    QDate today() const;

    PracticeYearSource source_;
    const Clock* clock_;
    const DayMap days_;
    stats::Period period_ = stats::Period::Year;
    QDate anchor_;
    QList<int> years_;
    DayMap yearData_;
    bool loading_ = false;
    View view_;
    RequestGuard loads_;
    RequestGuard listing_;
};

} // namespace pv
