#pragma once

#include "content/Guide.h"
#include "engine/graphics/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace zv {
class Button;
class Image;
class Label;
} // namespace zv

namespace zorvik {

class NewsPicture;
struct PictureSource;

// A story of the news page's list: its date, title and first text, with or without its picture;
// tapping it makes it the main story.
class OtherNewsStory : public zv::Component {
public:
    zv::Ref<zv::Label> otherNewsTitle1;
    zv::Ref<zv::Label> otherNewsTitle2;
    zv::Ref<zv::Label> otherNewsDate1;
    zv::Ref<zv::Label> otherNewsDate2;
    zv::Ref<zv::Label> otherNewsWithVideoTextArea1;
    zv::Ref<zv::Label> otherNewsTextArea1;
    zv::ObjectRef otherNewsWithVideo;
    zv::ObjectRef otherNewsWithoutVideo;
    zv::Ref<zv::Button> otherNewsButton;
    zv::Ref<NewsPicture> videoImage;
    zv::Ref<zv::Image> otherNewsBackground;
    // The colour of the texts on the alternate background.
    zv::Color alternateTextColor = zv::Color::black();

    void Initialize(const Guide& appUpdate, const PictureSource& pictures);
    // The background of every other story; its texts turn dark to read on it.
    void SetAlternateBackground();
};

} // namespace zorvik
