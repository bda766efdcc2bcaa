#pragma once

#include <optional>

#include "ole/user_control.h"

namespace sidedeck {

// What the container offers, with an answer of our own wherever it offers nothing.
class Site {
public:
    // Copies, since the container may take the site away during any call to it.
    ComPtr<IOleClientSite> Client() const { return m_client; }
    ComPtr<ISimpleFrameSite> SimpleFrame() const { return m_simpleFrame; }
    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(m_client.get());
    }

    void SetClient(IOleClientSite* client);
    // The mode for as long as no container says otherwise.
    void AssumeDesignMode() { m_userMode = false; }

    bool UserMode() const;
    LCID Locale() const;
    ComPtr<IDispatch> Extender() const;
    HWND ContainerWindow() const;
    ParentInfo Parent() const;

private:
    std::optional<Variant> Ambient(DISPID property, VARTYPE type) const;

    ComPtr<IOleClientSite> m_client;
    ComPtr<ISimpleFrameSite> m_simpleFrame;
    bool m_userMode = true;
};

}  // namespace sidedeck
