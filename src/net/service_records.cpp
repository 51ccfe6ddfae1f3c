#include "net/service_records.h"

namespace mv {

void CRequest::Serialize(ImageWriter& image) const {
    image.WriteString(login);
    image.WriteString(password);
    image.WriteDword(number);
}

bool CRequest::Serialize(ImageReader& image) {
    return image.ReadString(login) && image.ReadString(password) && image.ReadDword(number);
}

void CFilePackage::Serialize(ImageWriter& image) const {
    image.WriteString(name);
    image.WriteTime(time);
    image.WriteDword(static_cast<u32>(data.size()));
    image.WriteBytes(data);
}

bool CFilePackage::Serialize(ImageReader& image) {
    return image.ReadString(name) && image.ReadTime(time) && image.ReadCountedBytes(data);
}

}  // namespace mv
