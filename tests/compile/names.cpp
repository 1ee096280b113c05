// A page takes the names of its own game only; a page of a game known only at run time takes rows.
// Built as it stands, and once for each misuse, which the compiler is to refuse.

#include "pages.h"
#include "quake2ids.h"
#include "quakeids.h"

namespace vr {

QString NameOnPage(GamePages& pages) {
#if defined(VR_OTHER_GAMES_SETTING)
    return pages.page<Game::Quake2>().text(q1::Alias);
#elif defined(VR_NAME_ON_A_PAGE_OF_ANY_GAME)
    return pages.page(Game::Quake2).text(q1::Alias);
#elif defined(VR_SLOT_FOR_A_SETTING)
    return pages.page<Game::Quake2>().text(q2::Slot::Attack);
#elif defined(VR_NAME_AS_A_NUMBER)
    const int row = q2::Alias;
    return pages.page(Game::Quake2).text(row);
#else
    return pages.page<Game::Quake2>().text(q2::Alias) + pages.page(Game::Quake2).text(IndexOf(q2::Alias));
#endif
}

} // namespace vr
