/*
 * Turns the core's triangle mesh into one interleaved float array and draws it with OpenGL under a
 * view the mouse turns and the wheel zooms. NetzZeigen fills ecken_ and sets neu_. On the next
 * paint, with the context current, paintGL uploads the array and builds the camera from drehung_,
 * neigung_, zoom_ and the mesh's bounding sphere. initializeGL compiles the shaders, creates the
 * buffer and sets neu_ again, so a mesh given before the context existed is uploaded on the first
 * paint.
 */
#include "Sim3D.h"

#include <QMatrix4x4>
#include <QMouseEvent>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "controller/simulation/Teilnetz.h"

namespace tessaro {

namespace {

// As the oblique picture: from the front, a little from the right and above.
constexpr float StartDrehung = -30, StartNeigung = -60;
// A 720-pixel drag turns the part once around.
constexpr float GradProPixel = 0.5f;
constexpr float Blickwinkel = 30;  // vertical field of view, degrees
constexpr float Rand = 1.15f;      // room around the part in the first view
// Three for the position, three for the normal and three for the colour, in that order.
constexpr int Werte = 9;           // floats per corner

// The normal is turned by the rotation alone, because moving the camera does not change a face's
// direction.
const char* const Eckenprogramm = R"(
#version 120
attribute vec3 lage;
attribute vec3 normale;
attribute vec3 farbe;
uniform mat4 abbildung;
uniform mat3 drehung;
varying vec3 n;
varying vec3 f;
void main() {
  n = drehung * normale;
  f = farbe;
  gl_Position = abbildung * vec4(lage, 1.0);
}
)";

// A light from a little above and right of the viewer, and much light from
// everywhere: the faces keep the colours the other views show, shaded.
const char* const Flaechenprogramm = R"(
#version 120
varying vec3 n;
varying vec3 f;
void main() {
  vec3 licht = normalize(vec3(0.2, 0.4, 1.0));
  float hell = 0.55 + 0.45 * max(dot(normalize(n), licht), 0.0);
  gl_FragColor = vec4(f * hell, 1.0);
}
)";

}  // namespace

TSim3D::TSim3D(QWidget* parent) : QOpenGLWidget(parent) {
  setObjectName("Sim3D");
  setFocusPolicy(Qt::ClickFocus);
  setCursor(Qt::OpenHandCursor);
  Zuruecksetzen();
}

// The buffer belongs to this widget's context, so that context is made current before the buffer
// is destroyed.
TSim3D::~TSim3D() {
  makeCurrent();
  puffer_.destroy();
  doneCurrent();
}

void TSim3D::Zuruecksetzen() {
  drehung_ = StartDrehung;
  neigung_ = StartNeigung;
  zoom_ = 1;
  update();
}

void TSim3D::NetzZeigen(const Teilnetz& netz) {
  ecken_.clear();
  ecken_.reserve(netz.dreiecke.size() * 3 * Werte);
  // The bounds start far out of range, so the first corner replaces them.
  QVector3D min(1e30f, 1e30f, 1e30f), max(-1e30f, -1e30f, -1e30f);
  for (const Dreieck& d : netz.dreiecke) {
    QVector3D p[3];
    for (int i = 0; i < 3; ++i) {
      p[i] = QVector3D(d.ecken[i][0], d.ecken[i][1], d.ecken[i][2]);
      for (int t = 0; t < 3; ++t) {
        min[t] = std::min(min[t], p[i][t]);
        max[t] = std::max(max[t], p[i][t]);
      }
    }
    // All three corners share one face normal, which gives flat shading. The corner order decides
    // which way it points, and the same order decides what back-face culling keeps in paintGL.
    const QVector3D normale = QVector3D::crossProduct(p[1] - p[0], p[2] - p[0]).normalized();
    // The colour is packed as 0xRRGGBB: 0xFF8000 gives 1.0, 0.502 and 0.0.
    const float farbe[3] = {((d.farbe >> 16) & 255) / 255.0f, ((d.farbe >> 8) & 255) / 255.0f,
                            (d.farbe & 255) / 255.0f};
    for (const QVector3D& e : p)
      ecken_.insert(ecken_.end(), {e.x(), e.y(), e.z(), normale.x(), normale.y(), normale.z(),
                                   farbe[0], farbe[1], farbe[2]});
  }
  // The centre is the middle of the bounding box and the radius is half its diagonal. The floor of
  // 1e-3 keeps the camera distance finite for a flat or single-point mesh. An empty mesh gets the
  // origin as centre and radius 1.
  mitte_ = netz.dreiecke.empty() ? QVector3D() : (min + max) / 2;
  radius_ = netz.dreiecke.empty() ? 1 : std::max((max - min).length() / 2, 1e-3f);
  neu_ = true;
  update();
}

void TSim3D::initializeGL() {
  initializeOpenGLFunctions();
  programm_.addShaderFromSourceCode(QOpenGLShader::Vertex, Eckenprogramm);
  programm_.addShaderFromSourceCode(QOpenGLShader::Fragment, Flaechenprogramm);
  programm_.link();
  puffer_.create();
  neu_ = true;
}

// This needs the context current, which paintGL provides. anzahl_ counts corners: 270 floats make
// 30.
void TSim3D::Hochladen() {
  puffer_.bind();
  puffer_.allocate(ecken_.data(), static_cast<int>(ecken_.size() * sizeof(float)));
  anzahl_ = static_cast<int>(ecken_.size() / Werte);
  neu_ = false;
}

void TSim3D::paintGL() {
  glClearColor(0, 0, 60 / 255.0f, 1);  // the background of the other views
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (neu_) Hochladen();
  // An empty mesh or a shader program that failed to link leaves only the cleared background.
  if (anzahl_ == 0 || !programm_.isLinked()) return;
  glEnable(GL_DEPTH_TEST);
  // The surface is closed and faces outwards: its inside is never seen.
  glEnable(GL_CULL_FACE);

  QMatrix4x4 drehung;
  // The last rotation acts first: points turn about Z by drehung_ and are then tilted about X by
  // neigung_.
  drehung.rotate(neigung_, 1, 0, 0);
  drehung.rotate(drehung_, 0, 0, 1);
  // The part fits the narrower of the two directions of the view.
  const float seiten = height() > 0 ? float(width()) / height() : 1;
  const float halb = Blickwinkel / 2 * 3.14159265f / 180;
  // With halb at 15 degrees, a window 300 wide and 600 high has a horizontal half-angle of
  // atan(tan 15 * 0.5), about 7.6 degrees, so enger is 7.6 degrees. The sphere then just fits at r
  // / sin(enger), and Rand adds 15 percent: abstand is about 8.7 r at zoom 1.
  const float enger = std::min(halb, std::atan(std::tan(halb) * seiten));
  const float abstand = Rand * radius_ / std::sin(enger) / zoom_;
  QMatrix4x4 ansicht;
  ansicht.translate(0, 0, -abstand);
  ansicht *= drehung;
  ansicht.translate(-mitte_);
  QMatrix4x4 projektion;
  // The near and far planes enclose the sphere with room to spare. Zoomed in close, abstand - 2r
  // turns negative, so the near plane stays at abstand / 100 and remains positive.
  projektion.perspective(Blickwinkel, seiten, std::max(abstand - 2 * radius_, abstand / 100),
                         abstand + 2 * radius_);

  programm_.bind();
  programm_.setUniformValue("abbildung", projektion * ansicht);
  programm_.setUniformValue("drehung", drehung.normalMatrix());
  puffer_.bind();
  const int schritt = Werte * sizeof(float);
  // Each corner takes 36 bytes, and the three attributes start 0, 12 and 24 bytes into it.
  for (const auto& [name, versatz] :
       {std::pair{"lage", 0}, std::pair{"normale", 3}, std::pair{"farbe", 6}}) {
    const int ort = programm_.attributeLocation(name);
    programm_.enableAttributeArray(ort);
    programm_.setAttributeBuffer(ort, GL_FLOAT, versatz * sizeof(float), 3, schritt);
  }
  glDrawArrays(GL_TRIANGLES, 0, anzahl_);
  puffer_.release();
  programm_.release();
}

void TSim3D::mousePressEvent(QMouseEvent* e) {
  griff_ = e->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TSim3D::mouseMoveEvent(QMouseEvent* e) {
  if (!(e->buttons() & Qt::LeftButton)) return;
  const QPoint p = e->position().toPoint(), d = p - griff_;
  griff_ = p;
  // fmod keeps the turn within -360 to 360 degrees however long the drag.
  drehung_ = std::fmod(drehung_ + d.x() * GradProPixel, 360.0f);
  // From straight above to straight below, never over the top.
  neigung_ = std::clamp(neigung_ + d.y() * GradProPixel, -180.0f, 0.0f);
  update();
}

void TSim3D::mouseReleaseEvent(QMouseEvent*) {
  setCursor(Qt::OpenHandCursor);
}

void TSim3D::mouseDoubleClickEvent(QMouseEvent*) {
  Zuruecksetzen();
}

void TSim3D::wheelEvent(QWheelEvent* e) {
  // Each 120 units of wheel turn multiply the zoom by 1.1, so two notches give 1.21, with the zoom
  // held between 0.2 and 20.
  zoom_ = std::clamp(zoom_ * std::pow(1.1f, e->angleDelta().y() / 120.0f), 0.2f, 20.0f);
  update();
}

}  // namespace tessaro
