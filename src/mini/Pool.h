#pragma once
// A last-in-first-out pool of display objects that a scrolling game reuses instead of making new
// ones for every item. Each game package has its own pool (its own Package tag), made on first use
// and kept for the whole run, so what one round pushes the next round of that game gets back, as it
// was pushed: the caller sets whatever it relies on after a pop.
//
// The pool shares ownership: an object still on screen when a view goes is freed with the view, and
// one in the pool lives on with the pool. pop() on an empty pool makes a new object through the class
// table and leaves the pool empty.
#include <engine/DisplayObject.h>

#include "game/define/Define.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace zorvik {

template <class T, class Package>
class Pool {
public:
    static Pool& getInstance() {
        static Pool pool;
        return pool;
    }

    // A null object is ignored; nothing checks for an object pushed twice.
    void push(std::shared_ptr<T> obj) {
        if (obj) objPoolDict.push_back(std::move(obj));
    }

    // The object pushed last, or a new object of `className` from the class table.
    std::shared_ptr<T> pop(const std::string& className) {
        if (!objPoolDict.empty()) {
            auto top = std::move(objPoolDict.back());
            objPoolDict.pop_back();
            return top;
        }
        auto made = Define::make(className);
        if (!made) throw std::logic_error("pool: no class \"" + className + "\" in the class table");
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed) throw std::logic_error("pool: class \"" + className + "\" is not of the pool's type");
        return typed;
    }

    std::size_t size() const { return objPoolDict.size(); }
    bool empty() const { return objPoolDict.empty(); }

private:
    Pool() = default;
    std::vector<std::shared_ptr<T>> objPoolDict;
};

}  // namespace zorvik
