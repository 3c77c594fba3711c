#include "platform/gl/TableView3D.h"

#include "engine/Engine.h"

#include <QFont>
#include <QGuiApplication>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtQml/qqml.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace Vantoro::Platform {

namespace {

std::vector<TableView3D*> views;
// One renderer for each window, kept across the views a reloaded scene makes: its buffers and textures belong to
// the window's context and are let go with it, never at exit, when no context is current.
std::map<QQuickWindow*, std::unique_ptr<GlRenderer>>& Renderers() {
    static auto* renderers = new std::map<QQuickWindow*, std::unique_ptr<GlRenderer>>;
    return *renderers;
}
std::atomic<std::uint64_t> framesDrawn{0};

// The balls' colours by number: the solids and, on white, the stripes.
const QColor BALL_COLOURS[8] = {QColor("#F4C20D"), QColor("#1F4FC4"), QColor("#D62828"), QColor("#6A2C91"),
                                QColor("#F26B1D"), QColor("#1B8A3A"), QColor("#7A1E1E"), QColor("#151515")};

struct Vertex {
    float x, y, z, nx, ny, nz, u, v;
};

// A mesh drawn by index shares each corner between its triangles, so the rasteriser shades it once. A closed
// mesh shows only the faces turned towards the camera.
struct Mesh {
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    int count = 0;
    bool indexed = false, closed = false;
};

struct IndexedMesh {
    std::vector<Vertex> vertices;
    std::vector<GLushort> indices;
};

// A ball is at most a few dozen pixels across, where 20 by 14 faces draw an outline as round as more. The software
// rasteriser shades vertices on one thread, for each of the 33 spheres on the table: balls, reflections, ghost.
IndexedMesh Sphere(int slices, int stacks) {
    IndexedMesh out;
    for (int j = 0; j <= stacks; ++j)
        for (int i = 0; i <= slices; ++i) {
            float u = static_cast<float>(i) / slices, v = static_cast<float>(j) / stacks;
            float theta = u * 6.2831853f, phi = v * 3.1415927f;
            float x = std::sin(phi) * std::cos(theta), y = std::cos(phi), z = std::sin(phi) * std::sin(theta);
            out.vertices.push_back({0.5f * x, 0.5f * y, 0.5f * z, x, y, z, u, v});
        }
    auto at = [&](int i, int j) { return static_cast<GLushort>(j * (slices + 1) + i); };
    for (int j = 0; j < stacks; ++j)
        for (int i = 0; i < slices; ++i) {
            GLushort a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
            out.indices.insert(out.indices.end(), {a, b, c, a, c, d});
        }
    return out;
}

std::vector<Vertex> Box() {
    std::vector<Vertex> out;
    const float n[6][3] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (auto& f : n) {
        glm::vec3 normal(f[0], f[1], f[2]);
        glm::vec3 t = std::abs(normal.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 s = glm::cross(normal, t);
        glm::vec3 c = normal * 0.5f;
        glm::vec3 p[4] = {c - 0.5f * s - 0.5f * t, c + 0.5f * s - 0.5f * t, c + 0.5f * s + 0.5f * t,
                          c - 0.5f * s + 0.5f * t};
        float uv[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        int order[6] = {0, 1, 2, 0, 2, 3};
        for (int k : order)
            out.push_back({p[k].x, p[k].y, p[k].z, normal.x, normal.y, normal.z, uv[k][0], uv[k][1]});
    }
    return out;
}

// A cushion, its nose towards +z: in section a rubber nose at ball height under a top that slopes down to it, over
// a recessed foot; in plan its back runs the whole length and its nose stops short of each end by a share of the
// length (cutLeft at -x, cutRight at +x), so that its ends are the pockets' angled jaws.
std::vector<Vertex> Cushion(float cutLeft, float cutRight) {
    // The section, (z, y), round it: back foot, back top, top edge, nose, front foot.
    const glm::vec2 section[] = {{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.2f, 0.5f}, {0.5f, -0.05f}, {0.42f, -0.5f}};
    constexpr int N = 5;
    auto left = [&](float z) { return -0.5f + cutLeft * (z + 0.5f); };
    auto right = [&](float z) { return 0.5f - cutRight * (z + 0.5f); };
    std::vector<Vertex> out;
    auto triangle = [&](glm::vec3 a, glm::vec3 b, glm::vec3 c, glm::vec3 outward) {
        glm::vec3 n = glm::normalize(glm::cross(b - a, c - a));
        if (glm::dot(n, outward) < 0)
            n = -n;
        for (glm::vec3 p : {a, b, c})
            out.push_back({p.x, p.y, p.z, n.x, n.y, n.z, 0, 0});
    };
    glm::vec2 middle(0, 0);
    for (const auto& p : section)
        middle += p / float(N);
    for (int i = 0; i < N; ++i) {
        glm::vec2 a = section[i], b = section[(i + 1) % N];
        glm::vec3 la(left(a.x), a.y, a.x), ra(right(a.x), a.y, a.x), lb(left(b.x), b.y, b.x), rb(right(b.x), b.y, b.x);
        glm::vec2 away = (a + b) * 0.5f - middle;
        glm::vec3 outward(0, away.y, away.x);
        triangle(la, ra, rb, outward);
        triangle(la, rb, lb, outward);
    }
    for (int side : {-1, 1}) {
        auto at = [&](int i) {
            glm::vec2 p = section[i];
            return glm::vec3(side < 0 ? left(p.x) : right(p.x), p.y, p.x);
        };
        for (int i = 1; i + 1 < N; ++i)
            triangle(at(0), at(i), at(i + 1), glm::vec3(static_cast<float>(side), 0, 0));
    }
    return out;
}

// A flat square in the XZ plane facing up, and one in the XY plane facing -z (text).
std::vector<Vertex> Quad(bool upright) {
    std::vector<Vertex> out;
    glm::vec3 p[4];
    glm::vec3 normal = upright ? glm::vec3(0, 0, -1) : glm::vec3(0, 1, 0);
    if (upright) {
        p[0] = {-0.5f, -0.5f, 0};
        p[1] = {0.5f, -0.5f, 0};
        p[2] = {0.5f, 0.5f, 0};
        p[3] = {-0.5f, 0.5f, 0};
    } else {
        p[0] = {-0.5f, 0, -0.5f};
        p[1] = {0.5f, 0, -0.5f};
        p[2] = {0.5f, 0, 0.5f};
        p[3] = {-0.5f, 0, 0.5f};
    }
    float uv[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int k : {0, 1, 2, 0, 2, 3})
        out.push_back({p[k].x, p[k].y, p[k].z, normal.x, normal.y, normal.z, uv[k][0], uv[k][1]});
    return out;
}

// The cue: a tapered round stick from its tip at the origin back along -z.
std::vector<Vertex> Cue() {
    std::vector<Vertex> out;
    const int sides = 20;
    const float length = 13, tip = 0.07f, butt = 0.17f;
    for (int i = 0; i < sides; ++i) {
        float a0 = 6.2831853f * i / sides, a1 = 6.2831853f * (i + 1) / sides;
        auto at = [&](float a, float z, float r) {
            float x = std::cos(a), y = std::sin(a);
            return Vertex{x * r, y * r, z, x, y, 0.0f, a / 6.2831853f, -z / length};
        };
        Vertex a = at(a0, 0, tip), b = at(a1, 0, tip), c = at(a1, -length, butt), d = at(a0, -length, butt);
        out.insert(out.end(), {a, b, c, a, c, d});
    }
    return out;
}

const char* VERTEX = R"(#version 120
attribute vec3 position;
attribute vec3 normal;
attribute vec2 uv;
uniform mat4 model;
uniform mat4 viewProjection;
varying vec3 worldPosition;
varying vec3 worldNormal;
varying vec3 localPosition;
varying vec2 surfaceUv;
void main() {
    vec4 world = model * vec4(position, 1.0);
    worldPosition = world.xyz;
    worldNormal = normalize(mat3(model) * normal);
    localPosition = position;
    surfaceUv = uv;
    gl_Position = viewProjection * world;
}
)";

// One program per material, chosen by MODE: the software rasteriser runs every branch of a shader for every
// pixel, so a single shader with a branch per material cost several times the cloth alone.
const char* FRAGMENT = R"(
uniform mat4 model;
uniform vec4 colour;
uniform sampler2D picture;
uniform vec3 eye;
uniform float gloss;
varying vec3 worldPosition;
varying vec3 worldNormal;
varying vec3 localPosition;
varying vec2 surfaceUv;

float grain(vec2 p) {
    return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453);
}

vec3 shade(vec3 base, float shine, float power) {
    vec3 n = normalize(worldNormal);
    vec3 light = normalize(vec3(-0.35, 1.0, -0.45));
    vec3 view = normalize(eye - worldPosition);
    float diffuse = max(dot(n, light), 0.0);
    float specular = pow(max(dot(n, normalize(light + view)), 0.0), power) * shine;
    return base * (0.38 + 0.7 * diffuse) + vec3(specular);
}

void main() {
#if MODE == 1                   // a ball: its picture, glossy, with a second soft highlight
        vec3 base = texture2D(picture, surfaceUv).rgb;
        vec3 c = shade(base, gloss, 60.0);
        vec3 n = normalize(worldNormal);
        c += vec3(0.12) * pow(1.0 - max(dot(n, normalize(eye - worldPosition)), 0.0), 3.0);
        gl_FragColor = vec4(c, 1.0);
#elif MODE == 2                 // the cloth: felt with a fine nap and a light pool in the middle
        vec2 p = worldPosition.xz;
        float nap = grain(floor(p * 40.0)) * 0.05;
        float pool = 1.0 - 0.28 * smoothstep(6.0, 19.0, length(p * vec2(0.75, 1.3)));
        gl_FragColor = vec4(colour.rgb * (pool + nap), 1.0);
#elif MODE == 3                 // wood: rings along the rail with a lacquer shine
        vec2 p = worldPosition.xz + worldPosition.y;
        float rings = sin((p.x * 0.9 + p.y * 3.1) * 3.0 + sin(p.y * 2.0 + p.x * 0.3) * 2.0) * 0.5 + 0.5;
        vec3 base = mix(colour.rgb * 0.62, colour.rgb, rings * 0.55 + 0.25 + grain(floor(p * 30.0)) * 0.05);
        gl_FragColor = vec4(shade(base, 0.35, 40.0), 1.0);
#elif MODE == 5                 // a contact shadow
        float d = length(surfaceUv - vec2(0.5)) * 2.0;
        gl_FragColor = vec4(0.0, 0.0, 0.0, colour.a * (1.0 - smoothstep(0.2, 1.0, d)));
#elif MODE == 6                 // a pocket: a hole with a leather liner, its far wall lit, its bottom dark
        vec2 p = (surfaceUv - vec2(0.5)) * 2.0;
        p.y = -p.y;
        float d = length(p);
        if (d > 1.0) discard;
        vec2 toEye = eye.xz - model[3].xz;
        toEye = length(toEye) > 0.0 ? normalize(toEye) : vec2(0.0);
        // Seen over its near rim, the bottom lies towards the eye and the far wall shows beyond it, lit from above.
        float bottom = length(p - toEye * 0.38);
        float far = max(dot(d > 0.0 ? p / d : vec2(0.0), -toEye), 0.0);
        vec3 c = mix(vec3(0.0), vec3(0.2, 0.13, 0.08) * (0.35 + 0.65 * far), smoothstep(0.45, 1.0, bottom));
        c = mix(c, vec3(0.3, 0.19, 0.11), smoothstep(0.9, 0.97, d));
        gl_FragColor = vec4(c, 1.0);
#elif MODE == 7                 // the ghost ball
        vec3 n = normalize(worldNormal);
        float rim = pow(1.0 - abs(dot(n, normalize(eye - worldPosition))), 1.5);
        gl_FragColor = vec4(colour.rgb, colour.a * (0.15 + 0.85 * rim));
#elif MODE == 8                 // text on a quad
        vec4 t = texture2D(picture, surfaceUv);
        gl_FragColor = vec4(colour.rgb * t.rgb, t.a * colour.a);
#elif MODE == 9                 // the cue: a pale tip, maple shaft, dark butt
        float along = surfaceUv.y;
        vec3 base = along < 0.012 ? vec3(0.25, 0.45, 0.8) : (along < 0.03 ? vec3(0.95, 0.93, 0.88)
                    : (along < 0.62 ? mix(vec3(0.93, 0.8, 0.6), vec3(0.82, 0.62, 0.38), along)
                    : mix(vec3(0.22, 0.08, 0.05), vec3(0.08, 0.03, 0.02), grain(vec2(floor(along * 60.0), 1.0)) * 0.3 + along * 0.5)));
        gl_FragColor = vec4(shade(base, 0.5, 50.0), 1.0);
#elif MODE == 10                // a control's face: a rounded, lit plate with a rim; gloss is its corner radius
        // Measured in the plate's own units (the interface's pixels), so a tall backdrop has the same corners, rim
        // and soft edge as a button rather than ones grown with its height.
        vec2 size = vec2(length(model[0].xyz), length(model[1].xyz));
        vec2 extent = size * 0.5;
        vec2 p = (surfaceUv - vec2(0.5)) * size;
        float r = min(gloss, min(extent.x, extent.y));
        float d = length(max(abs(p) - (extent - vec2(r)), 0.0)) - r;
        if (d > 0.0) discard;
        float edge = 1.0 - smoothstep(-1.1, 0.0, d);
        vec3 c = colour.rgb * (1.18 - 0.45 * surfaceUv.y);
        c += vec3(0.08) * (1.0 - smoothstep(0.0, 0.35, surfaceUv.y));
        c = mix(c, vec3(0.93, 0.74, 0.38), smoothstep(-3.1, -1.8, d) * 0.85);
        gl_FragColor = vec4(c, colour.a * edge);
#elif MODE == 11                // a round knob or pad: shaded like a dome, with a rim
        float d = length(surfaceUv - vec2(0.5)) * 2.0;
        if (d > 1.0) discard;
        vec2 q = surfaceUv - vec2(0.38, 0.32);
        vec3 c = colour.rgb * (1.15 - 0.35 * d) + vec3(0.35) * (1.0 - smoothstep(0.0, 0.28, length(q))) * gloss;
        c = mix(c, vec3(0.93, 0.74, 0.38), smoothstep(0.86, 0.92, d) * 0.8);
        gl_FragColor = vec4(c, colour.a * (1.0 - smoothstep(0.96, 1.0, d)));
#elif MODE == 12                // a ball mirrored in the polished cloth, fading with its depth below it
        vec3 base = texture2D(picture, surfaceUv).rgb;
        float fade = 1.0 - smoothstep(0.0, gloss, -worldPosition.y);
        gl_FragColor = vec4(shade(base, 0.0, 1.0) * 0.8, colour.a * fade);
#elif MODE == 4                 // unlit
        gl_FragColor = colour;
#else
        gl_FragColor = vec4(shade(colour.rgb, 0.2, 20.0), colour.a);
#endif
}
)";

QImage BallPicture(int id) {
    QImage image(512, 256, QImage::Format_RGBA8888);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor white("#F7F3E8");
    if (id == 0) {
        image.fill(white);
        // A faint mark, so that a spinning cue ball is seen to spin.
        painter.setBrush(QColor("#D94040"));
        painter.setPen(Qt::NoPen);
        for (float u : {0.25f, 0.75f})
            painter.drawEllipse(QPointF(u * 512, 128), 7, 7);
        return image;
    }
    QColor colour = BALL_COLOURS[(id - 1) % 8];
    if (id >= 9) {
        image.fill(white);
        painter.fillRect(QRectF(0, 72, 512, 112), colour);
    } else {
        image.fill(colour);
    }
    QFont font("Noto Sans");
    font.setBold(true);
    font.setPixelSize(44);
    painter.setFont(font);
    for (float u : {0.25f, 0.75f}) {
        QPointF centre(u * 512, 128);
        painter.setPen(Qt::NoPen);
        painter.setBrush(white);
        // Wider than tall: the picture is stretched round the ball twice as much across as down.
        painter.drawEllipse(centre, 36, 34);
        painter.setPen(QColor("#141414"));
        painter.drawText(QRectF(centre.x() - 36, centre.y() - 34, 72, 68), Qt::AlignCenter, QString::number(id));
    }
    return image;
}

} // namespace

// Draws one view's cameras into the window's own framebuffer, inside the view's rectangle, before the scene graph
// draws what lies over it. Made on first use, while the window's context is current.
class GlRenderer : protected QOpenGLFunctions {
public:
    GlRenderer() {
        initializeOpenGLFunctions();
        for (int mode = 0; mode < MODES; ++mode) {
            auto& program = programs[mode];
            program.addShaderFromSourceCode(QOpenGLShader::Vertex, VERTEX);
            QByteArray fragment = "#version 120\n#define MODE " + QByteArray::number(mode) + "\n" + FRAGMENT;
            program.addShaderFromSourceCode(QOpenGLShader::Fragment, fragment);
            program.bindAttributeLocation("position", 0);
            program.bindAttributeLocation("normal", 1);
            program.bindAttributeLocation("uv", 2);
            program.link();
        }
        Upload(meshes["sphere"], Sphere(20, 14));
        Upload(meshes["box"], Box());
        meshes["cushion"];
        Upload(meshes["cushion"], Box());
        meshes["cloth"];
        Upload(meshes["cloth"], Box());
        Upload(meshes["quad"], Quad(false));
        Upload(meshes["text"], Quad(true));
        Upload(meshes["pocket"], Quad(false));
        Upload(meshes["disc"], Quad(false));
        Upload(meshes["cue"], Cue());
        meshes["rail"];
        Upload(meshes["rail"], Box());
        for (int id = 0; id < 16; ++id)
            balls[id] = std::make_unique<QOpenGLTexture>(BallPicture(id).mirrored(true, false));
        // The window asks for one, but without it the reflections would be drawn over what stands on the cloth.
        stencilled = QOpenGLContext::currentContext()->format().stencilBufferSize() > 0;
        lineBuffer.create();
    }

    // The view's rectangle in the framebuffer's pixels, counted from its bottom left as OpenGL counts. Where no
    // camera draws, what the window cleared to shows through.
    // The cue goes under the control that stands at the view's left and ends there: nothing of it is drawn left of
    // cueCut, in the framebuffer's pixels.
    void Render(const Frame3D& frame, const std::string& surface, const QRect& area, float cueCut) {
        this->frame = &frame;
        this->area = area;
        this->cueCut = cueCut;
        glViewport(area.x(), area.y(), area.width(), area.height());
        glEnable(GL_SCISSOR_TEST);
        glScissor(area.x(), area.y(), area.width(), area.height());
        glClearDepthf(1);
        glClearStencil(0);
        glStencilMask(0xff);
        for (const DrawCamera& camera : frame.cameras) {
            if (camera.surface != surface)
                continue;
            glDepthMask(GL_TRUE);
            // A camera that draws over another and keeps no depth of its own (the interface's, all see-through)
            // needs no cleared depth: it draws over everything, as it would over a cleared buffer.
            bool keepsDepth = camera.clearColor || KeepsDepth(camera);
            if (camera.clearColor) {
                glClearColor(camera.clear.r, camera.clear.g, camera.clear.b, 1);
                glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            } else if (keepsDepth) {
                glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            }
            DrawCameraView(camera, keepsDepth);
        }
        if (current)
            current->release();
        current = nullptr;
        this->frame = nullptr;
        ++framesDrawn;
        // The scene graph draws on after us, testing depth and clipping by stencil in its own way: hand it cleared
        // depth and stencil buffers and nothing bound.
        glDisable(GL_SCISSOR_TEST);
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glBindTexture(GL_TEXTURE_2D, 0);
        for (GLuint attribute : {0u, 1u, 2u})
            glDisableVertexAttribArray(attribute);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glFrontFace(GL_CCW);
    }

private:
    void Upload(Mesh& mesh, const std::vector<Vertex>& vertices) {
        mesh.vertices.create();
        mesh.vertices.bind();
        mesh.vertices.allocate(vertices.data(), static_cast<int>(vertices.size() * sizeof(Vertex)));
        mesh.vertices.release();
        mesh.count = static_cast<int>(vertices.size());
    }

    void Upload(Mesh& mesh, const IndexedMesh& shape) {
        Upload(mesh, shape.vertices);
        mesh.indices.create();
        mesh.indices.bind();
        mesh.indices.allocate(shape.indices.data(), static_cast<int>(shape.indices.size() * sizeof(GLushort)));
        mesh.indices.release();
        mesh.count = static_cast<int>(shape.indices.size());
        mesh.indexed = mesh.closed = true;
    }

    void Bind(QOpenGLBuffer& buffer) {
        buffer.bind();
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(3 * sizeof(float)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(6 * sizeof(float)));
    }

    void Draw(const std::string& name, const glm::mat4& model, int mode, const Color& colour, float gloss = 0.3f) {
        auto found = meshes.find(name);
        // A shaped cushion is named by its cuts in thousandths of its length, "cushion:LEFT:RIGHT", and made the
        // first time it is drawn.
        if (found == meshes.end() && name.rfind("cushion:", 0) == 0) {
            int cutLeft = 0, cutRight = 0;
            if (std::sscanf(name.c_str(), "cushion:%d:%d", &cutLeft, &cutRight) == 2) {
                Upload(meshes[name], Cushion(static_cast<float>(cutLeft) / 1000, static_cast<float>(cutRight) / 1000));
                found = meshes.find(name);
            }
        }
        Mesh& mesh = found != meshes.end() ? found->second : meshes["box"];
        Bind(mesh.vertices);
        QOpenGLShaderProgram& program = Use(mode);
        program.setUniformValue("model", QMatrix4x4(glm::value_ptr(glm::transpose(model))));
        program.setUniformValue("colour", QVector4D(colour.r, colour.g, colour.b, colour.a));
        program.setUniformValue("gloss", gloss);
        // The ghost ball is seen through, its far side too.
        bool cull = mesh.closed && mode != 7;
        if (cull) {
            glEnable(GL_CULL_FACE);
            // A mirrored mesh (a reflection) winds its faces the other way round.
            bool mirrored = (glm::determinant(glm::mat3(model)) < 0) != viewMirrored;
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        // The scissor stands at the view's own rectangle; for the cue it starts at the cut instead.
        bool cut = name == "cue" && cueCut > area.x();
        if (cut)
            glScissor(static_cast<GLint>(cueCut), area.y(), std::max(0, area.right() + 1 - static_cast<int>(cueCut)),
                      area.height());
        if (mesh.indexed) {
            mesh.indices.bind();
            glDrawElements(GL_TRIANGLES, mesh.count, GL_UNSIGNED_SHORT, nullptr);
            mesh.indices.release();
        } else {
            glDrawArrays(GL_TRIANGLES, 0, mesh.count);
        }
        if (cut)
            glScissor(area.x(), area.y(), area.width(), area.height());
        if (cull)
            glDisable(GL_CULL_FACE);
        mesh.vertices.release();
    }

    void BindBall(const Material3D& material) {
        int id = 0;
        if (material.texture.rfind("ball:", 0) == 0)
            id = std::atoi(material.texture.c_str() + 5);
        balls[std::clamp(id, 0, 15)]->bind(0);
    }

    // Drawn over the opaque things, without keeping depth: see-through, soft-edged or a ghost.
    static bool Blended(const Material3D& material) {
        int mode = ModeOf(material);
        return mode == 7 || mode >= 10 || material.color.a < 1;
    }

    static int ModeOf(const Material3D& material) {
        static const std::map<std::string, int> modes = {{"ball", 1},   {"cloth", 2},  {"wood", 3},       {"unlit", 4},
                                                         {"shadow", 5}, {"pocket", 6}, {"ghost", 7},      {"cue", 9},
                                                         {"panel", 10}, {"knob", 11},  {"reflection", 12}};
        auto found = modes.find(material.shader);
        return found == modes.end() ? 0 : found->second;
    }

    QOpenGLTexture* TextTexture(const DrawText& text) {
        std::string key = text.text + (text.bold ? "|b" : "|");
        auto& texture = texts[key];
        if (!texture) {
            QFont font("Noto Sans");
            font.setBold(text.bold);
            font.setPixelSize(64);
            QFontMetrics metrics(font);
            QString words = QString::fromStdString(text.text);
            QRect box = metrics.boundingRect(QRect(0, 0, 2048, 512), Qt::AlignCenter | Qt::TextWordWrap, words);
            QImage image(std::max(box.width() + 16, 16), std::max(box.height() + 8, 16), QImage::Format_RGBA8888);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::TextAntialiasing);
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(image.rect(), Qt::AlignCenter | Qt::TextWordWrap, words);
            painter.end();
            texture = std::make_unique<QOpenGLTexture>(image);
            texture->setMinificationFilter(QOpenGLTexture::LinearMipMapLinear);
            texture->setMagnificationFilter(QOpenGLTexture::Linear);
            textAspect[key] = static_cast<float>(image.width()) / static_cast<float>(image.height());
            if (texts.size() > 100) {
                auto keep = std::move(texture);
                texts.clear();
                textAspect.clear();
                texts[key] = std::move(keep);
                textAspect[key] = static_cast<float>(image.width()) / static_cast<float>(image.height());
            }
        }
        return texts[key].get();
    }

    // The program of a material, bound, with the camera of this view set on it once per view.
    QOpenGLShaderProgram& Use(int mode) {
        mode = std::clamp(mode, 0, MODES - 1);
        QOpenGLShaderProgram& program = programs[mode];
        if (current != &program) {
            program.bind();
            current = &program;
        }
        if (cameraOf[mode] != cameraNumber) {
            cameraOf[mode] = cameraNumber;
            program.setUniformValue("viewProjection", viewProjection);
            program.setUniformValue("eye", eye);
            program.setUniformValue("picture", 0);
        }
        return program;
    }

    bool KeepsDepth(const DrawCamera& camera) const {
        return std::any_of(frame->meshes.begin(), frame->meshes.end(), [&](const DrawMesh& mesh) {
            return ((camera.cullingMask >> mesh.layer) & 1u) && !Blended(mesh.material);
        });
    }

    void DrawCameraView(const DrawCamera& camera, bool depthTested) {
        ++cameraNumber;
        viewProjection = QMatrix4x4(glm::value_ptr(glm::transpose(camera.projection * camera.view)));
        eye = QVector3D(camera.position.x, camera.position.y, camera.position.z);
        viewMirrored = glm::determinant(glm::mat3(camera.view)) < 0;
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(depthTested ? GL_LEQUAL : GL_ALWAYS);
        glDisable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
        auto visible = [&](int layer) { return (camera.cullingMask >> layer) & 1u; };
        // Opaque things first, the small before the large: balls and cue lie over the cloth, the cloth over the
        // floor, so the depth test turns away what is hidden before it is shaded.
        std::vector<const DrawMesh*> opaque;
        for (const DrawMesh& mesh : frame->meshes)
            if (visible(mesh.layer) && !Blended(mesh.material))
                opaque.push_back(&mesh);
        auto extent = [](const DrawMesh* mesh) {
            return glm::length(glm::vec3(mesh->model[0])) + glm::length(glm::vec3(mesh->model[1])) +
                   glm::length(glm::vec3(mesh->model[2]));
        };
        std::stable_sort(opaque.begin(), opaque.end(),
                         [&](const DrawMesh* a, const DrawMesh* b) { return extent(a) < extent(b); });
        // Each opaque thing marks where it is seen, the cloth with a 1 and anything else with a 0: the balls'
        // reflections lie under the cloth, where its depth would turn them away, and are drawn where the mark
        // says the cloth is what shows.
        glEnable(GL_STENCIL_TEST);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        for (const DrawMesh* drawn : opaque) {
            const DrawMesh& mesh = *drawn;
            int mode = ModeOf(mesh.material);
            if (mode == 1)
                BindBall(mesh.material);
            glStencilFunc(GL_ALWAYS, mode == 2 ? 1 : 0, 0xff);
            Draw(mesh.mesh, mesh.model, mode, mesh.material.color, mesh.material.gloss);
        }
        // Then what blends over them: the reflections, the balls' contact shadows, the ghost ball, the lines, the
        // texts, and the controls, in their own order.
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        glStencilFunc(GL_EQUAL, 1, 0xff);
        glDisable(GL_DEPTH_TEST);
        for (const DrawMesh& mesh : frame->meshes) {
            if (!visible(mesh.layer) || ModeOf(mesh.material) != 12 || !stencilled)
                continue;
            BindBall(mesh.material);
            Draw(mesh.mesh, mesh.model, 12, mesh.material.color, mesh.material.gloss);
        }
        glDisable(GL_STENCIL_TEST);
        glEnable(GL_DEPTH_TEST);
        for (const DrawMesh& mesh : frame->meshes) {
            if (!visible(mesh.layer) || ModeOf(mesh.material) != 1)
                continue;
            glm::vec3 centre(mesh.model[3]);
            float size = glm::length(glm::vec3(mesh.model[0]));
            if (centre.y < 0 || centre.y > size * 2)
                continue; // lifted or under the table: no shadow on the cloth
            glm::mat4 shadow =
                glm::translate(glm::mat4(1), glm::vec3(centre.x + 0.12f * size, 0.004f, centre.z + 0.16f * size));
            shadow = glm::scale(shadow, glm::vec3(size * 1.9f, 1, size * 1.9f));
            Draw("quad", shadow, 5, Color{0, 0, 0, 0.55f});
        }
        std::vector<const DrawMesh*> blended;
        for (const DrawMesh& mesh : frame->meshes)
            if (visible(mesh.layer) && Blended(mesh.material) && ModeOf(mesh.material) != 12)
                blended.push_back(&mesh);
        std::stable_sort(blended.begin(), blended.end(),
                         [](const DrawMesh* a, const DrawMesh* b) { return a->order < b->order; });
        for (const DrawMesh* mesh : blended)
            Draw(mesh->mesh, mesh->model, ModeOf(mesh->material), mesh->material.color, mesh->material.gloss);
        for (const DrawLine& line : frame->lines) {
            if (!visible(line.layer))
                continue;
            // A dashed line is drawn as its pieces: dashes of 0.25 units with gaps of 0.18, along its whole length.
            std::vector<std::pair<glm::vec3, glm::vec3>> pieces;
            constexpr float DASH = 0.25f, GAP = 0.18f;
            float walked = 0;
            for (std::size_t i = 0; i + 1 < line.points.size(); ++i) {
                glm::vec3 a = line.points[i], b = line.points[i + 1];
                float length = glm::length(b - a);
                if (!line.dashed || length <= 0) {
                    pieces.emplace_back(a, b);
                    continue;
                }
                for (float t = 0; t < length;) {
                    float phase = std::fmod(walked + t, DASH + GAP);
                    float step =
                        phase < DASH ? std::min(DASH - phase, length - t) : std::min(DASH + GAP - phase, length - t);
                    if (phase < DASH)
                        pieces.emplace_back(a + (b - a) * (t / length), a + (b - a) * ((t + step) / length));
                    t += std::max(step, 1e-4f);
                }
                walked += length;
            }
            std::vector<Vertex> ribbon;
            for (auto [a, b] : pieces) {
                glm::vec3 along = b - a;
                along.y = 0;
                if (glm::length(along) < 1e-5f)
                    continue;
                glm::vec3 side = glm::normalize(glm::cross(along, glm::vec3(0, 1, 0))) * (line.width * 0.5f);
                float y = 0.02f;
                Vertex v[4] = {{a.x - side.x, y, a.z - side.z, 0, 1, 0, 0, 0},
                               {a.x + side.x, y, a.z + side.z, 0, 1, 0, 1, 0},
                               {b.x + side.x, y, b.z + side.z, 0, 1, 0, 1, 1},
                               {b.x - side.x, y, b.z - side.z, 0, 1, 0, 0, 1}};
                for (int k : {0, 1, 2, 0, 2, 3})
                    ribbon.push_back(v[k]);
            }
            if (ribbon.empty())
                continue;
            lineBuffer.bind();
            lineBuffer.allocate(ribbon.data(), static_cast<int>(ribbon.size() * sizeof(Vertex)));
            Bind(lineBuffer);
            QOpenGLShaderProgram& program = Use(4);
            program.setUniformValue("model", QMatrix4x4());
            program.setUniformValue("colour", QVector4D(line.color.r, line.color.g, line.color.b, line.color.a));
            glDrawArrays(GL_TRIANGLES, 0, static_cast<int>(ribbon.size()));
            lineBuffer.release();
        }
        glDisable(GL_DEPTH_TEST);
        for (const DrawText& text : frame->texts) {
            if (!visible(text.layer))
                continue;
            QOpenGLTexture* texture = TextTexture(text);
            texture->bind(0);
            std::string key = text.text + (text.bold ? "|b" : "|");
            float aspect = textAspect[key];
            float height = text.size;
            glm::mat4 model = glm::scale(text.model, glm::vec3(height * aspect, height, 1));
            if (text.align != 0)
                model = glm::translate(model, glm::vec3(text.align * 0.5f, 0, 0));
            Draw("text", model, 8, text.color);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    static constexpr int MODES = 13;
    QOpenGLShaderProgram programs[MODES];
    QOpenGLShaderProgram* current = nullptr;
    int cameraOf[MODES] = {};
    int cameraNumber = 0;
    QMatrix4x4 viewProjection;
    QVector3D eye;
    bool viewMirrored = false;
    bool stencilled = false;
    QRect area;
    float cueCut = 0;
    std::map<std::string, Mesh> meshes;
    std::unique_ptr<QOpenGLTexture> balls[16];
    std::map<std::string, std::unique_ptr<QOpenGLTexture>> texts;
    std::map<std::string, float> textAspect;
    QOpenGLBuffer lineBuffer{QOpenGLBuffer::VertexBuffer};
    const Frame3D* frame = nullptr;
};

TableView3D::TableView3D(QQuickItem* parent) : PointerItem(parent) {
    views.push_back(this);
    connect(this, &QQuickItem::windowChanged, this, &TableView3D::Attach);
    Attach(window());
}

TableView3D::~TableView3D() {
    std::erase(views, this);
}

void TableView3D::Attach(QQuickWindow* window) {
    if (!window)
        return;
    connect(window, &QQuickWindow::beforeSynchronizing, this, &TableView3D::Synchronize, Qt::DirectConnection);
    connect(window, &QQuickWindow::beforeRenderPassRecording, this, &TableView3D::Paint, Qt::DirectConnection);
    connect(window, &QQuickWindow::sceneGraphInvalidated, this, &TableView3D::Release, Qt::DirectConnection);
}

void TableView3D::Synchronize() {
    drawn = frame;
    QQuickWindow* window = this->window();
    if (!window || !isVisible() || !frame) {
        area = QRect();
        return;
    }
    qreal ratio = window->effectiveDevicePixelRatio();
    QRectF rect = mapRectToScene(QRectF(0, 0, width(), height()));
    int bottom = static_cast<int>(std::lround((window->height() - rect.bottom()) * ratio));
    area = QRect(static_cast<int>(std::lround(rect.x() * ratio)), bottom,
                 static_cast<int>(std::lround(rect.width() * ratio)),
                 static_cast<int>(std::lround(rect.height() * ratio)));
    // The item the cue passes under, named by the surface's item, while it is shown.
    cueCut = 0;
    auto* under = parentItem() ? parentItem()->property("cueGoesUnder").value<QQuickItem*>() : nullptr;
    if (under && under->isVisible())
        cueCut = static_cast<float>(under->mapToScene(QPointF(under->width(), 0)).x() * ratio);
}

void TableView3D::Paint() {
    if (area.isEmpty() || !drawn)
        return;
    QQuickWindow* window = this->window();
    if (!window || window->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
        return;
    window->beginExternalCommands();
    auto& renderer = Renderers()[window];
    if (!renderer)
        renderer = std::make_unique<GlRenderer>();
    renderer->Render(*drawn, objectName().toStdString(), area, cueCut);
    window->endExternalCommands();
}

void TableView3D::Release() {
    // The context is current while the scene graph lets go of it; a view made again later builds its own anew.
    Renderers().erase(window());
}

void TableView3D::Cover(QQuickItem* item) {
    if (!item)
        return;
    covered.push_back(item);
    QPointer<QQuickItem> kept(item);
    connect(this, &QObject::destroyed, item, [kept] {
        if (kept)
            kept->setVisible(true);
    });
}

void TableView3D::SetFrame(std::shared_ptr<const Frame3D> value) {
    frame = std::move(value);
    std::string surface = objectName().toStdString();
    bool drawn = frame && std::any_of(frame->cameras.begin(), frame->cameras.end(),
                                      [&](const DrawCamera& camera) { return camera.surface == surface; });
    for (auto& item : covered)
        if (item && item->isVisible() == drawn)
            item->setVisible(!drawn);
    if (QQuickWindow* window = this->window())
        window->update();
}

// A scene that is gone leaves its view out of the window until it is deleted: the view of that name is the one
// still in a window.
TableView3D* TableView3D::Named(const QString& name) {
    for (auto* view : views)
        if (view->objectName() == name && view->window())
            return view;
    return nullptr;
}

std::uint64_t TableView3D::FramesDrawn() {
    return framesDrawn.load();
}

void GlRender3D::Submit(const Frame3D& frame) {
    auto shared = std::make_shared<const Frame3D>(frame);
    for (auto* view : views)
        view->SetFrame(shared);
}

namespace {

// The item of that name in the window. A scene that is gone keeps its items until they are deleted, out of the
// window, and they are found first.
QQuickItem* InWindow(QQuickWindow& window, const QString& name) {
    for (auto* item : window.contentItem()->findChildren<QQuickItem*>(name))
        if (item->window() && !qobject_cast<TableView3D*>(item))
            return item;
    return nullptr;
}

// The view of a surface: the one already made, or a new one filling the item of that name, when the window draws
// with OpenGL (the software renderer has nothing to draw it with).
TableView3D* ViewFor(const QString& name) {
    if (TableView3D* view = TableView3D::Named(name))
        return view;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        auto* quick = qobject_cast<QQuickWindow*>(window);
        if (!quick || !quick->rendererInterface() ||
            quick->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL)
            continue;
        auto* host = InWindow(*quick, name);
        if (!host)
            continue;
        auto* view = new TableView3D(host);
        view->setObjectName(name);
        // What stood in for the table is covered now: not drawing it saves a whole screen of blending.
        // The view draws before the scene graph, so what lies under it in the window would be laid over it: the
        // stand-in and the window's own ground stay hidden while a camera draws here.
        view->Cover(InWindow(*quick, name + QStringLiteral("StandIn")));
        view->Cover(InWindow(*quick, QStringLiteral("windowGround")));
        view->setSize(host->size());
        QObject::connect(host, &QQuickItem::widthChanged, view, [view, host] { view->setWidth(host->width()); });
        QObject::connect(host, &QQuickItem::heightChanged, view, [view, host] { view->setHeight(host->height()); });
        return view;
    }
    return nullptr;
}

} // namespace

bool GlRender3D::SurfaceRect(const std::string& surface, float& x, float& y, float& width, float& height) {
    TableView3D* view = ViewFor(QString::fromStdString(surface));
    if (!view || !view->isVisible())
        return false;
    QRectF rect = view->mapRectToScene(QRectF(0, 0, view->width(), view->height()));
    x = static_cast<float>(rect.x());
    y = static_cast<float>(rect.y());
    width = static_cast<float>(rect.width());
    height = static_cast<float>(rect.height());
    return true;
}

void RegisterTableView3D() {
    qmlRegisterType<TableView3D>("Vantoro", 1, 0, "TableView3D");
}

} // namespace Vantoro::Platform
