#pragma once

#include "content/Guide.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Template.h"
#include "screens/news/NewsPicture.h"

#include <string>
#include <vector>

namespace zv {
class Button;
class Label;
class ScrollRect;
} // namespace zv

namespace zorvik {

class OtherNewsStory;

// The news page: the main story at the top (the newest update note until another is tapped)
// and every note as a list below.
class NewsPageView : public zv::Component {
public:
    zv::Ref<zv::Label> mainNewsTitle1;
    zv::Ref<zv::Label> mainNewsTitle2;
    zv::Ref<zv::Label> mainNewsDate1;
    zv::Ref<zv::Label> mainNewsDate2;
    zv::Ref<zv::Label> mainNewsWithVideoTextArea1;
    zv::Ref<zv::Label> mainNewsWithVideoTextArea2;
    zv::Ref<zv::Label> mainNewsTextArea1;
    zv::ObjectRef mainNewsWithVideo;
    zv::ObjectRef mainNewsWithoutVideo;
    zv::Ref<zv::Button> videoButton;
    zv::Ref<NewsPicture> videoImage;
    zv::ObjectRef otherNewsContainer;
    zv::Template otherNewsStoryTemplate;
    // The page's scroll view: a new main story is shown from the top.
    zv::Ref<zv::ScrollRect> pageScroll;

    void Initialize();
    void SetMainStory(const Guide& latestAppUpdate);
    void InitializeOtherNews(const std::vector<const Guide*>& appUpdates);
    OtherNewsStory* AddOtherNewsStory(const Guide& guide);
    void destroyAll();
    // The picture button's action.
    void OpenLink(const std::string& link);

private:
    // Where the pictures come from, read at Initialize.
    PictureSource m_pictures;
};

} // namespace zorvik
