// The tables that the framework itself reads. `Remark` and `Explain` are notes for designers.
#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Sprite.h"
#include "engine/content/Template.h"
#include "tarnikhost/tables/ConfigurationTable.h"

namespace tarnikhost {

struct EntitiesConfigInfo : ConfigInfo {
    std::string Name;
    engine::Template Template;
    std::string Remark;

    void DescribeColumns(Fields& fields) override;
};

struct LanguageConfigInfo : ConfigInfo {
    std::string Key;
    std::string ChineseSimplified;
    std::string English;

    void DescribeColumns(Fields& fields) override;
};

struct SoundConfigInfo : ConfigInfo {
    std::string SoundName;
    Ref<AudioClip> SoundAsset;
    std::string Remark;

    void DescribeColumns(Fields& fields) override;
};

// Gives a sprite a further name. One that is asked for by the name of its file needs no row.
struct SpriteConfigInfo : ConfigInfo {
    std::string ImageName;
    Sprite ImageSprite;
    std::string Explain;

    void DescribeColumns(Fields& fields) override;
};

struct UIFormConfigInfo : ConfigInfo {
    std::string FormName;
    Template TemplatePath;

    void DescribeColumns(Fields& fields) override;
};

class EntitiesConfig : public BaseConfigurationTable<EntitiesConfigInfo> {};
class LanguageConfig : public BaseConfigurationTable<LanguageConfigInfo> {};
class SoundConfig : public BaseConfigurationTable<SoundConfigInfo> {};
class SpriteConfig : public BaseConfigurationTable<SpriteConfigInfo> {};
class UIFormConfig : public BaseConfigurationTable<UIFormConfigInfo> {};

}  // namespace tarnikhost
