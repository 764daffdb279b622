#pragma once
// The class table: factories by qualified class name, for everything the game makes by name (the
// mini-game entry classes by the game list's `source`, the selection cards by "com.mc." and their
// `icon`). A class enters the table with a Registration object in its own source file.
#include <engine/DisplayObject.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace zorvik {

class Define {
public:
    Define() = delete;
    using Factory = std::function<engine::DisplayObjectPtr()>;

    // Enters the classes the shell itself provides (start-up's first step). Classes registered
    // by their own files before this keep their entry.
    static void init();

    // A later entry under the same name replaces the earlier one.
    static void registerClass(const std::string& name, Factory factory);
    static bool has(const std::string& name);
    // A new object of the class, or null for a name nobody registered.
    static engine::DisplayObjectPtr make(const std::string& name);
    // The factory entered under the name (empty when none).
    static Factory factory(const std::string& name);
    static std::vector<std::string> names();

    struct Registration {
        Registration(const std::string& name, Factory factory) { registerClass(name, std::move(factory)); }
    };
    // The entry of a class that carries its own table name (CLASS_NAME) and is made with its default
    // constructor, as the mini-game entry classes are.
    template <class T>
    struct ClassRegistration : Registration {
        ClassRegistration() : Registration(T::CLASS_NAME, [] { return std::make_shared<T>(); }) {}
    };
};

}  // namespace zorvik
