#pragma once

#include <any>
#include <initializer_list>
#include <string>
#include <vector>

#include "collections/GameObjectPool.h"
#include "platform/core/Exceptions.h"
#include "platform/scene/Component.h"

namespace Zelkor::Collections {

// Several object pools behind one component; the borrowing calls name a pool by index.
class PoolCollection : public Platform::Component {
public:
    using Params = GameObjectPool::Params;

    // Set in the scene.
    std::vector<GameObjectPool*> pools;

    // Every pool gives back all its objects.
    void ReturnAll();
    // Whether any pool has an object in use.
    bool HasActiveObjects() const;

    // The pool at `index`; beyond the pools (or a missing pool) is an
    // IndexOutOfRangeException.
    GameObjectPool& Pool(int index) const;

    template <class T>
    T* Borrow(int index, Params activateParams = {}) {
        return Pool(index).Borrow<T>(activateParams);
    }
    template <class T>
    T* Borrow(int index, std::initializer_list<std::any> activateParams) {
        return Pool(index).Borrow<T>(activateParams);
    }
    template <class T>
    T* BorrowNext(int index, Params activateParams = {}) {
        return Pool(index).BorrowNext<T>(activateParams);
    }
    template <class T>
    T* BorrowNext(int index, std::initializer_list<std::any> activateParams) {
        return Pool(index).BorrowNext<T>(activateParams);
    }
    template <class T>
    T* BorrowRandom(int index, Params activateParams = {}) {
        return Pool(index).BorrowRandom<T>(activateParams);
    }
    template <class T>
    T* BorrowRandom(int index, std::initializer_list<std::any> activateParams) {
        return Pool(index).BorrowRandom<T>(activateParams);
    }
};

}  // namespace Zelkor::Collections
