#pragma once

#include "GameAssets/Scripts/Common/Basics.h"

namespace Kelvarn {

/// The live objects of one class, in the order in which they added themselves.
template <class T>
class Objects {
public:
    static void Add(Ref<T> item) { pool.push_back(item); }

    static void Remove(Ref<T> item) {
        if (const auto found = std::ranges::find(pool, item); found != pool.end()) pool.erase(found);
    }

    /// The list itself, which later changes show through.
    static const std::vector<Ref<T>>& GetList() { return pool; }

private:
    static inline std::vector<Ref<T>> pool;
};

}  // namespace Kelvarn
