// The shadow stand-ins: each keeps its mesh's outline (the same extent along every axis, within a few
// percent) with no more triangles, so a coarse shadow falls where the fine one would.
#include "Platform/Desktop/MeshFactory.h"

#include <gtest/gtest.h>

using namespace Platform;

TEST(MeshFactory, ShadowStandInsKeepTheOutlineWithFewerTriangles) {
    for (int shape = 0; shape < MeshFactory::ShapeCount; ++shape) {
        SCOPED_TRACE(shape);
        std::vector<MeshVertex> full, proxy;
        MeshFactory::Build(static_cast<MeshShape>(shape), full);
        MeshFactory::BuildShadowProxy(static_cast<MeshShape>(shape), proxy);
        ASSERT_FALSE(proxy.empty());
        EXPECT_EQ(proxy.size() % 3, 0u);
        EXPECT_LE(proxy.size(), full.size());
        Vector3 fullLow{0}, fullHigh{0}, proxyLow{0}, proxyHigh{0};
        for (const MeshVertex& v : full) {
            fullLow = glm::min(fullLow, v.position);
            fullHigh = glm::max(fullHigh, v.position);
        }
        for (const MeshVertex& v : proxy) {
            proxyLow = glm::min(proxyLow, v.position);
            proxyHigh = glm::max(proxyHigh, v.position);
        }
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(proxyLow[axis], fullLow[axis], 0.05f) << "axis " << axis;
            EXPECT_NEAR(proxyHigh[axis], fullHigh[axis], 0.05f) << "axis " << axis;
        }
    }
}
