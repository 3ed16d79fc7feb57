// The user guide's state, and the invitation code that switches test mode on. This is the
// one file built with the code and the site's address (see CMakeLists.txt).
#include "help_page.h"

#include "home_page_state.h"
#include "platform/url_opener.h"
#include "practice_session.h"

#include <QVariantMap>

#ifndef PULVANO_INVITATION_CODE
#error "PULVANO_INVITATION_CODE is set by the build"
#endif
#ifndef PULVANO_SITE_URL
#error "PULVANO_SITE_URL is set by the build"
#endif

namespace pv {

namespace {

// One guide section: an icon name, string-table keys for the title and lines, and two flags that
// sections() passes through to the view unchanged.
struct Section {
    const char* icon;
    const char* title;
    std::initializer_list<const char*> lines;
    bool wheelParagraph = false; // the paragraph of five pieces comes before the lines
    bool siteLink = false;       // the site's link comes after them
};

// The sections in display order; sections() reads them straight through. Only the wheel section
// sets wheelParagraph, and only the last one sets siteLink.
const Section guide[] = {
    {"keyboard",
     "helpShortcutsTitle",
     {"helpShortcutSpace2", "helpShortcutArrows", "helpShortcutMini", "helpShortcutDialogs"}},
    {"dial",
     "helpWheelTitle",
     {"helpWheelPrecision", "helpWheelScroll", "helpWheelButtons"},
     /*wheelParagraph=*/true},
    {"touch", "helpTapTitle", {"helpTapLine", "helpPauseLine", "helpTabSwitchLine"}},
    {"ring", "helpRingTitle", {"helpRingLine1", "helpRingLine2", "helpRingLine3", "helpRingGlow"}},
    {"dock",
     "helpQuickbarTitle",
     {"helpQuickbarVolume", "helpQuickbarMeterSub3", "helpQuickbarPresets", "helpQuickbarLock"}},
    {"swing", "helpGrooveTitle", {"helpGrooveSwing2", "helpGrooveAccents"}},
    {"headstock", "helpTunerTitle", {"helpTunerLine1", "helpTunerLine2"}},
    {"trend",
     "helpPracticeTitle",
     {"helpPracticeRange", "helpPracticeSmoothness", "helpPracticeProgress", "helpPracticeCountIn",
      "helpPracticeLiveEdit", "helpPracticeSustain"}},
    {"timer", "helpTimerTitle", {"helpTimerLine1", "helpTimerLine2"}},
    {"menu",
     "helpDrawerTitle",
     {"helpDrawerSounds", "helpDrawerFlash", "helpDrawerCountIn", "helpDrawerReset",
      "helpDrawerLanguage"}},
    {"pin", "helpDesktopTitle", {"helpDesktopPin", "helpDesktopMini"}},
    {"save", "helpAutoSaveTitle", {"helpAutoSaveLine"}},
    {"globe", "helpAboutTitle", {"helpAboutSiteLead"}, false, /*siteLink=*/true},
};

// Translated text, escaped for rich text, so characters such as < or & in a translation show as
// written rather than as markup.
QString styled(const char* key) {
    return qtTrId(key).toHtmlEscaped();
}

} // namespace

// Leading and trailing whitespace is ignored, so a code pasted with a trailing newline still
// matches; otherwise the comparison is exact and case-sensitive.
bool HomePageState::enableTestMode(const QString& text) {
    // Only the outcome leaves this function: neither the text nor the code is logged.
    if (text.trimmed() != QLatin1String(PULVANO_INVITATION_CODE))
        return false;
    session_->setTestMode(true);
    return true;
}

// Parented to the home state, which owns and deletes it.
HelpPageState::HelpPageState(HomePageState& home) : QObject(&home), home_(home) {}

QVariantList HelpPageState::sections() const {
    QVariantList all;
    for (const Section& section : guide) {
        QStringList lines;
        for (const char* line : section.lines)
            lines << QLatin1String(line);
        all << QVariantMap{{QStringLiteral("icon"), QLatin1String(section.icon)},
                           {QStringLiteral("title"), QLatin1String(section.title)},
                           {QStringLiteral("lines"), lines},
                           {QStringLiteral("wheelParagraph"), section.wheelParagraph},
                           {QStringLiteral("siteLink"), section.siteLink}};
    }
    return all;
}

QUrl HelpPageState::siteUrl() {
    return QUrl(QStringLiteral(PULVANO_SITE_URL));
}

QString HelpPageState::siteLabel() const {
    const QString full = siteUrl().toString(QUrl::StripTrailingSlash);
    // Everything after the first "://" is kept, with any trailing slash already stripped. An
    // address without a scheme is shown whole.
    const qsizetype scheme = full.indexOf(QLatin1String("://"));
    return scheme < 0 ? full : full.mid(scheme + 3);
}

void HelpPageState::open() {
    // Opening a page that is already open emits nothing.
    if (pageOpen_)
        return;
    pageOpen_ = true;
    emit pageOpenChanged();
}

void HelpPageState::close() {
    // The invalid-code message is cleared even when the page is already closed.
    setInvalidCodeShown(false);
    if (!pageOpen_)
        return;
    pageOpen_ = false;
    emit pageOpenChanged();
}

bool HelpPageState::submitCode(const QString& text) {
    // A match closes the page, which also clears any invalid-code message still showing.
    if (home_.enableTestMode(text)) {
        close();
        return true;
    }
    setInvalidCodeShown(true);
    return false;
}

void HelpPageState::openSite() {
    home_.services().urls.open(siteUrl());
}

QString HelpPageState::wheelParagraph(const QColor& strong, const QColor& warning) const {
    // The colour is written as #rrggbb, and the translated piece is escaped before it goes inside
    // the tags, so only these tags act as markup.
    const auto bold = [](const QColor& colour, const char* key) {
        return QStringLiteral("<b><font color=\"%1\">%2</font></b>")
            .arg(colour.name(QColor::HexRgb), styled(key));
    };
    return styled("helpWheelFrag1") + bold(strong, "helpWheelFrag2") + styled("helpWheelFrag3") +
           bold(warning, "helpWheelFrag4") + styled("helpWheelFrag5");
}

void HelpPageState::setInvalidCodeShown(bool shown) {
    // A second wrong code shows the message for another full 4 s.
    const bool was = invalidCodeShown();
    // invalidCodeShown is true exactly while a handle is held. Dropping the old handle first and
    // starting a fresh single shot restarts the 4 s, and when the timer fires it calls back with
    // false, which drops the handle.
    invalidCodeTimer_.reset();
    if (shown)
        invalidCodeTimer_ = home_.services().scheduler.singleShot(
            invalidCodeDuration, [this] { setInvalidCodeShown(false); });
    // Emitted only on a real change, so restarting the timer while the message is already shown
    // stays silent.
    if (was != invalidCodeShown())
        emit invalidCodeShownChanged();
}

} // namespace pv
