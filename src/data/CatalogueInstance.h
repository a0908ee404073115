#pragma once
// The single instance of a catalogue manager: made and loaded (readXMLData, then readInfos) on
// the first call, it holds one reference until a test releases it.
namespace CatalogueInstance {

// make() builds the manager; it is passed in because the managers' constructors are private.
template <class Manager, class Make>
Manager* getOrLoad(Manager*& instance, Make make) {
    if (!instance) {
        instance = make();
        instance->readXMLData();
        instance->readInfos();
    }
    return instance;
}

template <class Manager>
void release(Manager*& instance) {
    if (instance) instance->release();
    instance = nullptr;
}

}  // namespace CatalogueInstance
