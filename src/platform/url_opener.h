#pragma once

#include <QUrl>

namespace pv {

// Asks the desktop to open a web address (the maker's site on the help page).
class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Whether the desktop accepted the request.
    virtual bool open(const QUrl& url) = 0;
};

// The desktop's default handler for the address's scheme.
class DesktopUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override;
};

} // namespace pv
