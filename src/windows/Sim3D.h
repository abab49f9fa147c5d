#pragma once
// The 3D view of the simulation window (TSim3D): the finished part as the
// core's mesh, each face in the colour of its voxels, lit from the viewer's
// side. Dragging with the mouse turns it, the wheel zooms, a double click
// goes back to the first view, from the front, right and above as the
// oblique picture shows the part.

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLWidget>
#include <QPoint>
#include <QVector3D>
#include <vector>

namespace tessaro {

struct Teilnetz;

class TSim3D : public QOpenGLWidget, protected QOpenGLFunctions {
  Q_OBJECT
 public:
  explicit TSim3D(QWidget* parent);
  ~TSim3D() override;

  // The part to show; the view keeps its angles and zoom.
  void NetzZeigen(const Teilnetz& netz);
  // Back to the first view.
  void Zuruecksetzen();

  // How the part is turned (degrees: about the vertical machine axis Z, and
  // the tilt of Z towards the viewer) and how far it is zoomed in.
  float Drehung() const { return drehung_; }
  float Neigung() const { return neigung_; }
  float Zoom() const { return zoom_; }

 protected:
  void initializeGL() override;
  void paintGL() override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  void Hochladen();

  QOpenGLShaderProgram programm_;
  QOpenGLBuffer puffer_{QOpenGLBuffer::VertexBuffer};
  std::vector<float> ecken_;  // per corner: position, normal, colour
  bool neu_ = false;          // ecken_ not yet in the buffer
  int anzahl_ = 0;            // corners in the buffer
  QVector3D mitte_;
  float radius_ = 1;
  float drehung_ = 0, neigung_ = 0, zoom_ = 1;
  QPoint griff_;
};

}  // namespace tessaro
