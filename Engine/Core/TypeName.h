#pragma once

#include <string_view>

namespace Engine {

namespace Detail {

/// The first template argument in a compiler's "f() [with T = Some::Name; ...]".
constexpr std::string_view FirstArgument(std::string_view signature) {
    signature.remove_prefix(signature.find(" = ") + 3);
    return signature.substr(0, signature.find_first_of(";]"));
}

constexpr std::string_view Unqualified(std::string_view name) {
    return name.substr(name.find_last_of(": ") + 1);
}

template <class T>
constexpr std::string_view SpellType() {
    const std::string_view spelling = FirstArgument(__PRETTY_FUNCTION__);
    return Unqualified(spelling.substr(0, spelling.find('<')));
}

}  // namespace Detail

/// The plain name of a class, as designer data spells it: "Bullet" for Kelvarn::Bullets::Bullet.
template <class T>
inline constexpr std::string_view TypeName = Detail::SpellType<T>();

}  // namespace Engine
