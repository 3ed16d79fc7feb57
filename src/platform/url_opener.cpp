#include "url_opener.h"

#include <QDesktopServices>

namespace pv {

bool DesktopUrlOpener::open(const QUrl& url) {
    // Only web addresses leave the program; anything else (a file, a custom scheme) could
    // start another program with arguments we did not choose.
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace pv
