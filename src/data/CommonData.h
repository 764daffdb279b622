#pragma once
// The design size that screens and games centre their pop-ups and masks with.
#include "main/Singleton.h"

namespace zorvik {

class CommonData : public Singleton<CommonData> {
public:
    CommonData() : Singleton("instance has been alread created!") {}

    // Set again from GlobalVars by the main object when it is made.
    static inline int BACK_WIDTH = 1280;
    static inline int BACK_HEIGHT = 800;
};

}  // namespace zorvik
