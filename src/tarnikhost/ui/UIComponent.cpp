/*
 * Opens forms by logic type, closes them, and keeps the dim and the main camera in step with what
 * is showing. OnStart builds one canvas and one hidden background per WindowType; after that an
 * opening goes from the config row to Open, which reopens a form that is already open or asks the
 * manager for one. Forms report back through OpenShowingForm and RemoveShowingForm, and the
 * m_ShowingForms list kept there decides which dialog covers another, where the background sits
 * and whether the main camera draws.
 */
#include "tarnikhost/ui/UIComponent.h"

#include "base/ScopeExit.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/content/Fields.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"
#include "tarnik/objectpool/IObjectPoolManager.h"
#include "tarnikhost/host/Helper.h"
#include "tarnikhost/tables/DataTableComponent.h"
#include "tarnikhost/tables/FrameworkTables.h"

namespace tarnikhost {
namespace {

// Far from everything in the world.
const Vec3 CameraPosition{1000};
constexpr float CameraReach = 300;
constexpr float GapBetweenGroups = 50;

// One that the player has to answer now, unless it is covered itself.
bool IsOpenDialog(const UIForm& form) {
    return form.IsOpen() && form.IsDialog() && form.Node().IsActiveInHierarchy();
}

// A later group is drawn over an earlier one, and in a group a later sibling over an earlier one.
bool IsDrawnAbove(const UIForm& upper, const UIForm& lower) {
    if (upper.GroupType() != lower.GroupType()) return upper.GroupType() > lower.GroupType();
    return upper.Node().SiblingIndex() > lower.Node().SiblingIndex();
}

// Also while it is switched off, as it is on the world map.
Ref<Camera> MainCamera() {
    for (const Ref<Camera>& camera : Engine::Current().Scene().FindComponents<Camera>(Search::All)) {
        if (camera->IsMain) return camera;
    }
    return nullptr;
}

}  // namespace

void UIComponent::Describe(Fields& fields) {
    fields.Optional("UIBgSprite", UIBgSprite);
    fields.Optional("UIBgColor", UIBgColor);
    fields.Optional("UIHelperTypeName", m_UIHelperTypeName);
    fields.Optional("CustomUIHelper", m_CustomUIHelper);
    fields.Optional("InstanceRoot", m_InstanceRoot);
}

void UIComponent::OnStart() {
    if (!GameEntry::GetComponent<DataTableComponent>()) return Log::Fatal("DataTable component is invalid.");
    m_UIManager->SetObjectPoolManager(TarnikEntry::GetModule<IObjectPoolManager>());
    const Ref helper = Helper::CreateHelper<UIHelperBase>(m_UIHelperTypeName, m_CustomUIHelper);
    if (!helper) return Log::Error("Can not create UI helper.");
    Adopt(helper->Node(), "UI Helper");
    m_UIManager->SetUIFormHelper(helper);

    if (!m_InstanceRoot) m_InstanceRoot = &SceneObject::Create("UI Form Instances", &Node());
    m_InstanceRoot->Layer = UILayer;
    if (!UICamera) CreateCamera();
    for (const EnumMember& type : NamesOf(WindowType{})) {
        // The enumerator's name becomes the group's name and its value the rank, and
        // OpenConfigured later picks the group by that same name.
        if (m_UIManager->AddUIGroup(type.Name)) CreateGroup(std::string(type.Name), static_cast<int>(type.Value));
    }
}

void UIComponent::CreateCamera() {
    SceneObject& node = SceneObject::Create("UICamera", &Node());
    node.SetLocalPosition(CameraPosition);
    // Cameras take their place in the drawing order when they are enabled.
    node.SetActive(false);
    UICamera = &node.AddComponent<Camera>();
    UICamera->Clear = ClearMode::DepthOnly;
    UICamera->Orthographic = true;
    UICamera->FarClipPlane = CameraReach;
    UICamera->Depth = 1;
    node.SetActive(true);
}

void UIComponent::CreateGroup(const std::string& name, int rank) {
    SceneObject& node = SceneObject::Create(Format("UI Group - {0}", name), m_InstanceRoot);
    Canvas& canvas = node.AddComponent<Canvas>();
    canvas.ReferenceSize = {UIWIDTH, UIHEIGHT};
    if (SortingLayerNamed(name) != SortingLayerNamed("Default")) {
        canvas.SortingLayer = name;
    } else {
        canvas.SortingOrder = rank;
    }
    // A higher rank lies nearer the camera: rank 0 at 300, rank 2 at 200. Rank 6 would come out at
    // 0, so the ranks have to stay below that.
    canvas.FillViewOf(*UICamera, UICamera->FarClipPlane - GapBetweenGroups * static_cast<float>(rank));
    m_UIGroupNodeDict.Add(name, &node);

    SceneObject& background = SceneObject::Create("bg", &node);
    Image& image = background.AddComponent<Image>();
    image.Transform().Stretch();
    image.Sprite = UIBgSprite;
    image.Color = UIBgColor;
    background.SetActive(false);
    hieraarchyBgDict.Add(name, &background);
}

void UIComponent::OpenUIForm(std::string_view formName, const UserData& userData) {
    const Type* logicType = Types::Find(formName);
    if (!logicType) return Log::Warning("typeName:{0} not find in UIFormConfigInfo", formName);
    OpenConfigured(*logicType, userData, true);
}

void UIComponent::CheckFormTemplates() const {
    const Ref table = GameEntry::GetComponent<DataTableComponent>()->GetDataTable<UIFormConfigInfo>();
    if (!table) return;
    for (const UIFormConfigInfo* row : table->GetAllDataRows()) {
        const ContentNode& where = row->TemplatePath.Source();
        if (!Types::Find(row->FormName)) where.Fail(Format("the form '{0}' has no logic of that name", row->FormName));
        // OpenConfigured takes the group from this component's windowType, so a template needs one
        // before its form can open.
        if (!row->TemplatePath->GetComponent<WindowInfo>())
            where.Fail(Format("expected a WindowInfo on the template of the form '{0}'", row->FormName));
    }
}

UIFormLogic* UIComponent::OpenConfigured(const Type& logicType, const UserData& userData, bool canRepetitionShow) {
    const std::string& typeName = logicType.FullName;
    const Ref<UIFormConfigInfo> row = GameEntry::GetComponent<DataTableComponent>()->FindRow<UIFormConfigInfo>(
        [&](const UIFormConfigInfo& each) { return each.FormName == typeName; });
    if (!row) {
        Log::Warning("typeName:{0} not find in UIFormConfigInfo", typeName);
        return nullptr;
    }
    // With canRepetitionShow false the open form is returned as it is: its OnOpen is not called
    // and userData goes unused.
    if (UIFormLogic* open = FindOpen(logicType); open && !canRepetitionShow) return open;
    SceneObject& asset = *row->TemplatePath;
    return Open(logicType, typeName, NameOf(asset.GetComponent<WindowInfo>()->windowType), asset, userData);
}

UIFormLogic* UIComponent::Open(const Type& logicType, std::string_view uiAssetName, std::string_view uiGroupName,
                               SceneObject& uiAsset, const UserData& userData) {
    // Every open is paired with one finished close, so one that is still under way ends first.
    for (const Ref<UIForm>& form : std::vector(m_ShowingForms)) {
        // FinishClose takes the form off m_ShowingForms, which is why the loop runs over a copy.
        if (form && form->IsClosing() && form->Logic()->GetType() == logicType) form->FinishClose();
    }

    ShowUIInfo* info = ShowUIInfo::Create(&logicType, userData);
    // The info goes back to the pool however this function ends, so a form has to take the user
    // data out during OnInit or OnOpen and must not keep the pointer.
    const ScopeExit release([&] { ReferencePool::Release(info); });
    // A form that is open keeps its instance and gets another OnOpen directly, so the manager sees
    // no second opening.
    if (UIFormLogic* open = FindOpen(logicType)) {
        open->Node().SetActive(true);
        open->UIForm()->OnOpen(info);
        return open;
    }
    return m_UIManager->OpenUIForm(uiAssetName, uiGroupName, &uiAsset, info).As<UIForm>()->Logic();
}

UIFormLogic* UIComponent::FindOpen(const Type& logicType) const {
    for (const IUIGroup* group : m_UIManager->GetAllUIGroups()) {
        for (IUIForm* form : group->UIForms()) {
            UIFormLogic* logic = form ? static_cast<UIForm*>(form)->Logic() : nullptr;
            // Types must be equal, so asking for a base class does not find a form with a derived
            // logic.
            if (logic && logic->GetType() == logicType) return logic;
        }
    }
    return nullptr;
}

void UIComponent::CloseUIForm(IUIForm* uiForm, const UserData& userData) {
    if (!uiForm || static_cast<UIForm*>(uiForm)->IsOpen()) m_UIManager->CloseUIForm(uiForm, userData);
}

void UIComponent::CloseAllForm() {
    for (const IUIGroup* group : m_UIManager->GetAllUIGroups()) {
        for (const Ref<IUIForm>& form : group->GetAllUIForms()) CloseUIForm(form);
    }
}

bool UIComponent::IsCovered(const UIForm& form) const {
    // Entries can be empty once a form is destroyed, so each is tested before use. The form itself
    // need not be a dialog: a plain page under one counts as covered too.
    return std::ranges::any_of(m_ShowingForms, [&](const Ref<UIForm>& other) {
        return other && other != &form && IsOpenDialog(*other) && IsDrawnAbove(*other, form);
    });
}

bool UIComponent::Dims(const UIForm& form) const {
    if (form.BlocksControl()) return true;
    // With dialog A open and dialog B drawn above it, B dims even if it does not block control;
    // when A closes, B loses that reason.
    return form.IsDialog() && std::ranges::any_of(m_ShowingForms, [&](const Ref<UIForm>& other) {
               return other && other != &form && IsOpenDialog(*other) && IsDrawnAbove(form, *other);
           });
}

Ref<UIForm> UIComponent::TopDialog() const {
    for (const Ref<UIForm>& form : m_ShowingForms) {
        if (form && IsOpenDialog(*form) && !IsCovered(*form)) return form;
    }
    return nullptr;
}

Ref<SceneObject> UIComponent::GetuiGroupParent(std::string_view uiGroupName) const {
    const Ref<SceneObject>* node = m_UIGroupNodeDict.Find(uiGroupName);
    return node ? *node : nullptr;
}

Ref<SceneObject> UIComponent::GetBg(std::string_view groupName) const {
    const Ref<SceneObject>* node = hieraarchyBgDict.Find(groupName);
    return node ? *node : nullptr;
}

void UIComponent::OpenShowingForm(UIForm& form) {
    // A form opened again is already listed, so its full-screen key is counted once and the single
    // release in RemoveShowingForm matches.
    if (std::ranges::find(m_ShowingForms, &form, &Ref<UIForm>::Get) == m_ShowingForms.end()) {
        m_ShowingForms.push_back(&form);
        if (form.IsFullScreenUI) AddFullScreenKey();
    }
    // Opened again beneath another form, it leaves the dim under the topmost one.
    if (Dims(form)) DimTopOf(*form.UIGroup());
}

void UIComponent::RemoveShowingForm(UIForm& form) {
    if (std::erase(m_ShowingForms, &form) > 0 && form.IsFullScreenUI) RemoveFullScreenKey();
    // A dialog that dims only because it lies over another can lose that reason in any group.
    for (const IUIGroup* group : m_UIManager->GetAllUIGroups()) {
        // The group may still list the form while it closes, so it is passed on as leaving;
        // otherwise the background could settle under it again.
        if (group == form.UIGroup() || form.IsDialog()) DimTopOf(*group, &form);
    }
}

void UIComponent::DimTopOf(const IUIGroup& group, const UIForm* leaving) {
    const std::vector<Ref<IUIForm>>& open = group.UIForms();
    // From the back, as the last form in the group's list is taken for the topmost. The first that
    // dims gets the single background of the group.
    for (auto each = open.rbegin(); each != open.rend(); ++each) {
        const Ref<UIForm> other = each->As<UIForm>();
        if (other != leaving && Dims(*other)) return DimBehind(*other);
    }
    GetBg(group.Name())->SetActive(false);
}

// Over another form the dim is deeper, so that what lies beneath, its ribbon and its close button, reads as out of
// reach rather than live.
void UIComponent::DimBehind(const UIForm& form) {
    constexpr float OverAFormAlpha = 0.86f;
    SceneObject& background = *GetBg(form.UIGroup()->Name());
    const bool isOverAForm = std::ranges::any_of(m_ShowingForms, [&](const Ref<UIForm>& other) {
        return other && other != &form && IsOpenDialog(*other) && IsDrawnAbove(form, *other);
    });
    Color colour = UIBgColor;
    // The default alpha of 0.78 rises to 0.86, while a colour set to 0.9 stays at 0.9.
    if (isOverAForm) colour.a = std::max(colour.a, OverAFormAlpha);
    background.GetComponent<Image>()->Color = colour;
    background.SetActive(true);
    // Moving the background to the end first keeps the form's index right. From background, A,
    // form, this move gives A, form, background, so the form is at 1 and putting the background at
    // 1 places it just beneath. Without the move the form's index would be 2, and the background
    // would land on top of it.
    background.SetAsLastSibling();
    background.SetSiblingIndex(form.Node().SiblingIndex());
}

void UIComponent::ChangeFullScreenKeys(int change) {
    // A count and not a flag: with two full-screen forms showing, closing one leaves 1 and the
    // world stays undrawn.
    m_FullScreenKeyCount += change;
    if (m_FullScreenKeyCount < 0) {
        Log::Warning("FullScreenKeyCount is less than 0");
        m_FullScreenKeyCount = 0;
    }
    // A mask of 0 draws no layer; otherwise the main camera draws every layer except UILayer. If
    // no main camera is found, just the count changes.
    if (const Ref<Camera> camera = MainCamera()) camera->CullingMask = m_FullScreenKeyCount > 0 ? 0 : ~MaskOf(UILayer);
}

}  // namespace tarnikhost
