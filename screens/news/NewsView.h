#pragma once

#include "content/Guide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <string>

namespace zv {
class Button;
class Label;
} // namespace zv

namespace zorvik {

class NewsPicture;

// One update note on its own, with the version of the content on display.
class NewsView : public zv::Component {
public:
    zv::Ref<zv::Label> dateLabel;
    zv::Ref<zv::Label> headline;
    zv::Ref<zv::Label> textArea;
    zv::Ref<zv::Label> textArea2;
    zv::Ref<zv::Button> linkButton;
    zv::Ref<NewsPicture> videoImage;

    void Initialize(const Guide& guide);
    void OpenLink(const std::string& link);
};

} // namespace zorvik
