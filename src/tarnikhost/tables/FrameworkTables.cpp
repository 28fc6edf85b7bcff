/*
 * Binds the column names of the framework's tables to their fields. ConfigInfo::Describe calls
 * these methods after it has handled the ID, so none of them mentions it.
 */
#include "tarnikhost/tables/FrameworkTables.h"

#include "engine/content/Fields.h"

namespace tarnikhost {

void EntitiesConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("Name", Name);
    fields.Required("Template", Template);
    fields.Optional("Remark", Remark);
}

// A key needs its text in both languages, so a new entry cannot leave one out.
void LanguageConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("Key", Key);
    fields.Required("ChineseSimplified", ChineseSimplified);
    fields.Required("English", English);
}

// SoundComponent finds a row by SoundName and plays its SoundAsset, so neither may be missing.
void SoundConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("SoundName", SoundName);
    fields.Required("SoundAsset", SoundAsset);
    fields.Optional("Remark", Remark);
}

void SpriteConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("ImageName", ImageName);
    fields.Required("ImageSprite", ImageSprite);
    fields.Optional("Explain", Explain);
}

void UIFormConfigInfo::DescribeColumns(Fields& fields) {
    fields.Required("FormName", FormName);
    fields.Required("TemplatePath", TemplatePath);
}

}  // namespace tarnikhost
