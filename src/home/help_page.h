#pragma once

#include "core/scheduler.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>

namespace pv {

class HomePageState;

// The user guide: whether the page is open, its sections, the maker's site and the
// invitation code. The site's address and the code are fixed when the program is built;
// the code is compared here and never handed to the views.
class HelpPageState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool pageOpen READ pageOpen NOTIFY pageOpenChanged)
    // "Invalid invitation code" is shown for 4 s after a code that does not match.
    Q_PROPERTY(bool invalidCodeShown READ invalidCodeShown NOTIFY invalidCodeShownChanged)
    // The sections in order, each {icon, title, lines, wheelParagraph, siteLink}: title and
    // lines are string-table keys; a section with wheelParagraph starts with the paragraph
    // of that name, one with siteLink ends with the link to the site.
    Q_PROPERTY(QVariantList sections READ sections CONSTANT)
    // The site's address as the link shows it, without the scheme.
    Q_PROPERTY(QString siteLabel READ siteLabel CONSTANT)

public:
    static constexpr Millis invalidCodeDuration{4000};

    explicit HelpPageState(HomePageState& home);

    bool pageOpen() const { return pageOpen_; }
    bool invalidCodeShown() const { return invalidCodeTimer_ != nullptr; }
    QVariantList sections() const;
    QString siteLabel() const;
    static QUrl siteUrl();

    Q_INVOKABLE void open();
    Q_INVOKABLE void close();
    // The field's text: a match switches test mode on and closes the page; anything else
    // shows "Invalid invitation code" and leaves the page open. Returns whether it matched.
    Q_INVOKABLE bool submitCode(const QString& text);
    // Hands the site to the desktop's browser; whether it opened is not ours to report.
    Q_INVOKABLE void openSite();
    // The wheel section's paragraph of five pieces, the second bold in `strong`, the fourth
    // bold in `warning`, as styled text (the pieces escaped).
    Q_INVOKABLE QString wheelParagraph(const QColor& strong, const QColor& warning) const;

signals:
    void pageOpenChanged();
    void invalidCodeShownChanged();

private:
    void setInvalidCodeShown(bool shown);

    HomePageState& home_;
    bool pageOpen_ = false;
    TimerHandle invalidCodeTimer_;
};

} // namespace pv
