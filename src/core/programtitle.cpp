#include "programtitle.h"

#include "version.h"

namespace vr {

QString VersionText() {
    return QString::fromLatin1(kVersion);
}

} // namespace vr
