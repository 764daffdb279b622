#pragma once
// A mini-game's embedded document, read once per run: the document `Self::DOCUMENT` is parsed and
// its root element handed to `Self::read`, and the records it gives are shared by every view (play
// never changes them). Each game's ConfigXml singleton derives from it and says how a record reads.
#include <engine/Content.h>

#include "main/Singleton.h"

namespace zorvik {

template <class Self, class Records>
class ConfigTable : public Singleton<Self> {
public:
    using Record = typename Records::value_type;

protected:
    ConfigTable() : records_(Self::read(engine::content::xml(Self::DOCUMENT).child("root"))) {}

    int count() const { return static_cast<int>(records_.size()); }
    // The record at `index`, or `outside` for an index outside the list.
    const Record& recordAt(int index, const Record& outside) const {
        return index >= 0 && index < count() ? records_[static_cast<size_t>(index)] : outside;
    }

    Records records_;
};

}  // namespace zorvik
