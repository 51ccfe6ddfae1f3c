#include "ui/xml/tiny_xml_document.h"

#include <algorithm>
#include <new>

#include "platform/text/text.h"
#include "platform/text/text_case.h"
#include "ui/xml/xml_path.h"

namespace mv {
namespace {

// Whether `node` lies in what is removed: the subtree of `child`, or with a null `child` the
// subtrees of every child of `parent`.
bool IsRemoved(const TiXmlNode* node, const TiXmlNode& parent, const TiXmlNode* child) {
    if (node == nullptr) return false;
    for (const TiXmlNode* up = node; up != nullptr; up = up->Parent()) {
        if (child != nullptr ? up == child : up->Parent() == &parent) return true;
    }
    return false;
}

// One step of a path: a node name and an optional filter "attribute=value".
struct PathStep {
    std::u16string_view name;
    std::u16string_view attribute;
    std::u16string_view value;

    explicit PathStep(std::u16string_view step) : name(step) {
        const std::size_t colon = step.find(u':');
        if (colon == std::u16string_view::npos) return;
        name = step.substr(0, colon);
        // Only the text up to a second ':' is the filter, and up to a second '=' its value.
        std::u16string_view filter = step.substr(colon + 1);
        filter = filter.substr(0, filter.find(u':'));
        const std::size_t equals = filter.find(u'=');
        if (equals == std::u16string_view::npos) return;
        attribute = filter.substr(0, equals);
        value = filter.substr(equals + 1);
        value = value.substr(0, value.find(u'='));
    }

    bool HasFilter() const { return !attribute.empty() && !value.empty(); }
};

}  // namespace

TinyXMLDocument::~TinyXMLDocument() = default;

StatusCode TinyXMLDocument::Load(std::u16string_view path) {
    root_ = nullptr;
    cursor_ = nullptr;
    stack_.clear();
    attributes_.Clear();
    attributesValid_ = false;
    pathCache_.clear();
    if (!LoadFile(path)) return kStatusNotFound;
    root_ = RootElement();
    cursor_ = root_;
    return kStatusOk;
}

void TinyXMLDocument::MoveCursor(TiXmlNode* node) {
    cursor_ = node;
    attributesValid_ = false;
}

void TinyXMLDocument::SetCursor(TiXmlNode* node) {
    if (node != nullptr && node->GetDocument() == this) MoveCursor(node);
}

StatusCode TinyXMLDocument::CursorToParent() {
    if (cursor_ == nullptr) return kStatusNoPointer;
    if (cursor_->Parent() == nullptr) return kStatusNotFound;
    MoveCursor(cursor_->Parent());
    return kStatusOk;
}

StatusCode TinyXMLDocument::CursorToRoot() {
    if (cursor_ == nullptr) return kStatusNoPointer;
    if (root_ == nullptr) root_ = RootElement();
    MoveCursor(root_);
    return kStatusOk;
}

StatusCode TinyXMLDocument::PushCursor() {
    try {
        stack_.push_back(cursor_);
        return kStatusOk;
    } catch (const std::bad_alloc&) {
        return kStatusOutOfMemory;
    }
}

StatusCode TinyXMLDocument::PopCursor() {
    if (stack_.empty()) return kStatusNotFound;
    MoveCursor(stack_.back());
    stack_.pop_back();
    return kStatusOk;
}

TiXmlNode* TinyXMLDocument::FindStep(std::u16string_view text, i32 index) const {
    const PathStep step(text);
    i32 candidates = 0;
    for (TiXmlNode* child = cursor_->FirstChild(); child != nullptr; child = child->NextSibling())
        candidates += child->Value() == step.name ? 1 : 0;
    if (index < 0 || candidates <= index) return nullptr;

    i32 seen = 0;
    for (TiXmlNode* child = cursor_->FirstChild(step.name); child != nullptr;
         child = child->NextSibling(step.name)) {
        if (!step.HasFilter()) {
            if (seen++ == index) return child;
            continue;
        }
        const TiXmlElement* element = child->ToElement();
        const TiXmlAttribute* attribute =
            element != nullptr ? element->Attribute(step.attribute) : nullptr;
        const std::u16string_view value =
            attribute != nullptr ? attribute->Value() : std::u16string_view();
        if (platform::EqualIgnoringCase(value, step.value)) return child;
    }
    return nullptr;
}

StatusCode TinyXMLDocument::EnterPath(std::u16string_view path, i32 index) {
    constexpr std::u16string_view kAbsolute = u"\\\\";
    const bool absolute = path.starts_with(kAbsolute);
    std::u16string_view rest = path;
    if (absolute) {
        if (const auto cached = pathCache_.find(path); cached != pathCache_.end()) {
            MoveCursor(cached->second);
            return kStatusOk;
        }
        if (const StatusCode status = CursorToRoot(); status != kStatusOk) return status;
        rest.remove_prefix(kAbsolute.size());
    }
    std::vector<std::u16string_view> steps;
    if (const StatusCode status = SplitPath(rest, u"\\", &steps); status != kStatusOk)
        return status;
    for (const std::u16string_view step : steps) {
        if (cursor_ == nullptr) return kStatusNoPointer;
        TiXmlNode* found = FindStep(step, index);
        if (found == nullptr) return kStatusNotFound;
        MoveCursor(found);
    }
    if (absolute) {
        // The cache only saves searching: a path it cannot keep is found again next time.
        try {
            pathCache_.emplace(XmlString(path), cursor_);
        } catch (const std::bad_alloc&) {
        }
    }
    return kStatusOk;
}

StatusCode TinyXMLDocument::CountChildren(std::u16string_view name, i32* count) const {
    if (count == nullptr) return kStatusNoPointer;
    *count = 0;
    if (cursor_ == nullptr) return kStatusNoPointer;
    for (TiXmlNode* child = cursor_->FirstChild(name); child != nullptr;
         child = child->NextSibling(name))
        ++*count;
    return kStatusOk;
}

i32 TinyXMLDocument::FillAttributes(PropertyBag& bag) const {
    bag.Clear();
    const TiXmlElement* element = cursor_ != nullptr ? cursor_->ToElement() : nullptr;
    if (element == nullptr) return 0;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute != nullptr;
         attribute = attribute->Next()) {
        if (bag.SetString(attribute->Name(), attribute->Value()) != kStatusOk) {
            bag.Clear();
            return 0;
        }
    }
    return static_cast<i32>(bag.Count());
}

void TinyXMLDocument::RefreshAttributes() {
    if (attributesValid_) return;
    FillAttributes(attributes_);
    attributesValid_ = true;
}

PropertyBag& TinyXMLDocument::GetAttributes() {
    RefreshAttributes();
    return attributes_;
}

const char16_t* TinyXMLDocument::UnescapeName(const char16_t* value) {
    const std::u16string_view escaped = value != nullptr ? value : u"";
    try {
        nameScratch_.clear();
        for (std::size_t at = 0; at < escaped.size(); ++at) {
            // A backslash takes the next unit literally; a final lone one is dropped.
            if (escaped[at] == u'\\' && ++at == escaped.size()) break;
            nameScratch_.push_back(escaped[at]);
        }
        return nameScratch_.c_str();
    } catch (const std::bad_alloc&) {
        return value;
    }
}

const char16_t* TinyXMLDocument::GetAttribute(std::u16string_view name,
                                              const char16_t* defaultValue) {
    RefreshAttributes();
    const char16_t* value = attributes_.GetString(name, defaultValue);
    return platform::EqualIgnoringCase(name, u"name") ? UnescapeName(value) : value;
}

i32 TinyXMLDocument::GetIntAttribute(std::u16string_view name, i32 defaultValue) {
    RefreshAttributes();
    return attributes_.GetInt(name, defaultValue);
}

StatusCode TinyXMLDocument::SetAttribute(std::u16string_view name, std::u16string_view value) {
    if (cursor_ == nullptr) return kStatusNoPointer;
    TiXmlElement* element = cursor_->ToElement();
    if (element == nullptr) return kStatusFailed;
    attributesValid_ = false;
    return element->SetAttribute(name, value) ? kStatusOk : kStatusFailed;
}

StatusCode TinyXMLDocument::AppendChild(std::u16string_view name, bool enter) {
    if (cursor_ == nullptr) return kStatusNoPointer;
    if (cursor_->ToElement() == nullptr) return kStatusFailed;
    std::unique_ptr<TiXmlElement> element = NewXmlNode<TiXmlElement>(name);
    if (element == nullptr) return kStatusFailed;
    TiXmlNode* added = cursor_->LinkEndChild(std::move(element));
    if (added == nullptr) return kStatusFailed;
    if (enter) MoveCursor(added);
    return kStatusOk;
}

StatusCode TinyXMLDocument::RemoveAllChildren() {
    if (cursor_ == nullptr) return kStatusNoPointer;
    cursor_->Clear();
    return kStatusOk;
}

void TinyXMLDocument::BeforeRemoval(const TiXmlNode& parent, const TiXmlNode* child) {
    if (IsRemoved(cursor_, parent, child)) MoveCursor(nullptr);
    if (IsRemoved(root_, parent, child)) root_ = nullptr;
    for (TiXmlNode*& saved : stack_) {
        if (IsRemoved(saved, parent, child)) saved = nullptr;
    }
    std::erase_if(pathCache_,
                  [&](const auto& entry) { return IsRemoved(entry.second, parent, child); });
}

}  // namespace mv
