#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "ui/xml/property_bag.h"
#include "ui/xml/status_codes.h"
#include "ui/xml/xml_document.h"
#include "ui/xml/xml_element.h"

namespace mv {

// A parsed document with a cursor: the node every query starts from and every move changes.
// Callers walk the tree with path queries such as "\\menu:name=main\items" (two leading
// backslashes: from the root element; steps separated by a backslash; "name:attr=value" takes
// the first child of that name whose attribute matches, ignoring letter case), read the
// attributes of the cursor element through a property bag, save and restore the cursor on a
// stack, and build small subtrees. Results are status codes (ui/xml/status_codes.h). Nodes removed
// from the tree take their path-cache entries and saved cursors with them, so that no pointer
// into a deleted subtree is ever used.
class TinyXMLDocument : public TiXmlDocument {
public:
    TinyXMLDocument() = default;
    ~TinyXMLDocument() override;

    // Loads and parses the file (TiXmlDocument::LoadFile): 0, or 1 on any error, which the
    // document's error state tells. The cursor, stack, bag, root and path cache are emptied
    // first; on success the root element becomes the cursor.
    StatusCode Load(std::u16string_view path);

    TiXmlNode* GetCursor() const { return cursor_; }
    // Moves the cursor to `node`; a node outside this document's tree leaves it as it was.
    void SetCursor(TiXmlNode* node);
    StatusCode CursorToParent();
    StatusCode CursorToRoot();
    StatusCode PushCursor();
    StatusCode PopCursor();

    // Moves the cursor along `path`, taking the `index`-th candidate (counted from 0) of every
    // step: 0 found; 1 not found (a negative index too), the cursor on the last step that
    // succeeded; kStatusNoPointer without a cursor; kStatusOutOfMemory.
    StatusCode EnterPath(std::u16string_view path, i32 index);
    // The number of children of the cursor, of any kind, whose value is `name`.
    StatusCode CountChildren(std::u16string_view name, i32* count) const;

    // The attribute `name` of the cursor element, or `defaultValue` when absent; for "name"
    // (any letter case) the value with its backslash escapes removed. Valid until the next
    // attribute read of this document.
    const char16_t* GetAttribute(std::u16string_view name, const char16_t* defaultValue);
    i32 GetIntAttribute(std::u16string_view name, i32 defaultValue);
    // The attributes of the cursor element.
    PropertyBag& GetAttributes();
    // Empties `bag` and copies every attribute of the cursor element into it; the number of
    // entries in it afterwards.
    i32 FillAttributes(PropertyBag& bag) const;

    // Sets or appends an attribute of the cursor element: kStatusNoPointer without a cursor,
    // kStatusFailed when the cursor is no element or memory is refused.
    StatusCode SetAttribute(std::u16string_view name, std::u16string_view value);
    // Appends an empty element `name` to the cursor, entering it when `enter` is set:
    // kStatusNoPointer without a cursor, kStatusFailed when it cannot be added.
    StatusCode AppendChild(std::u16string_view name, bool enter);
    // Deletes every child of the cursor.
    StatusCode RemoveAllChildren();

    void BeforeRemoval(const TiXmlNode& parent, const TiXmlNode* child) override;

private:
    struct PathLess {
        using is_transparent = void;
        bool operator()(std::u16string_view a, std::u16string_view b) const { return a < b; }
    };
    using PathCache = std::map<XmlString, TiXmlNode*, PathLess,
                               XmlAllocator<std::pair<const XmlString, TiXmlNode*>>>;

    void MoveCursor(TiXmlNode* node);
    // The node taken by one step of a path from the cursor, or null.
    TiXmlNode* FindStep(std::u16string_view step, i32 index) const;
    void RefreshAttributes();
    // The unescaped form of a value of "name" in the scratch, or `value` itself.
    const char16_t* UnescapeName(const char16_t* value);

    TiXmlElement* root_ = nullptr;
    TiXmlNode* cursor_ = nullptr;
    std::vector<TiXmlNode*, XmlAllocator<TiXmlNode*>> stack_;
    PropertyBag attributes_;
    bool attributesValid_ = false;
    PathCache pathCache_;
    XmlString nameScratch_;
};

}  // namespace mv
