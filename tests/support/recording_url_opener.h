#pragma once

#include "platform/url_opener.h"

#include <QList>

namespace pv::test {

// Opens nothing; remembers every address it was asked to open.
class RecordingUrlOpener final : public UrlOpener {
public:
    QList<QUrl> opened;
    bool open(const QUrl& url) override {
        opened << url;
        return true;
    }
};

} // namespace pv::test
