#pragma once

#include <string>
#include <string_view>

#include "ui/xml/xml_node.h"

namespace mv::tool {

// UTF-8 with every unit that would break a line made visible: '\' as "\\", LF, CR and TAB as
// "\n", "\r", "\t", other units below 0x20 as "\xHH", an unpaired surrogate as "\uHHHH".
std::string EscapeXmlText(std::u16string_view text);

// Depth of `node` below its tree's top: 0 for a child of the document, -1 for the document.
int XmlNodeDepth(const TiXmlNode& node);

// One line without its end: "DEPTH KIND TEXT" where KIND is document, element, text, cdata,
// comment, unknown or declaration; an element shows its name, a declaration
// "version=V encoding=E standalone=S", the others their value.
std::string DescribeXmlNode(const TiXmlNode& node);

// Every node below `top` in document order, one line each ("\n" ended): an element, then its
// attributes as "D+1 attribute NAME=VALUE" in order, then its children.
std::string DumpXmlTree(const TiXmlNode& top);

}  // namespace mv::tool
