/*
 * Builds a GL program from vertex and fragment source and sets its uniforms by name. The GL
 * context must be current throughout, the destructor included. Use has to come before Set, because
 * the glUniform calls write to whichever program is in use.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so the message below ends properly even when GL reports no log.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    glDeleteShader(shader);
    throw std::runtime_error(std::string("shader does not compile: ") + log.data());
  }
  return shader;
}

}  // namespace

Shader::Shader(const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource);
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  // Locations take effect at linking, so they are bound before it. Fixed numbers let one mesh's
  // vertex array serve every shader variant; a name that a variant lacks, such as aBones when it
  // is not skinned, does no harm.
  glBindAttribLocation(program_, 0, "aPosition");
  glBindAttribLocation(program_, 1, "aNormal");
  glBindAttribLocation(program_, 2, "aUv");
  glBindAttribLocation(program_, 3, "aColor");
  glBindAttribLocation(program_, 4, "aBones");
  glBindAttribLocation(program_, 5, "aWeights");
  glLinkProgram(program_);
  // Still attached, the shaders are only marked for deletion here and go when the program does.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    glDeleteProgram(program_);
    throw std::runtime_error(std::string("shader does not link: ") + log);
  }
}

Shader::~Shader() { glDeleteProgram(program_); }

void Shader::Use() const { glUseProgram(program_); }

int Shader::Location(const char* name) {
  const auto found = locations_.find(name);
  if (found != locations_.end()) return found->second;
  const int location = glGetUniformLocation(program_, name);
  // A missing name is remembered too, as -1, which glUniform ignores. So callers may set uniforms
  // that a variant has compiled out, such as uFog without fog.
  locations_.emplace(name, location);
  return location;
}

void Shader::Set(const char* name, int value) { glUniform1i(Location(name), value); }
void Shader::Set(const char* name, float value) { glUniform1f(Location(name), value); }
void Shader::Set(const char* name, Vec2 value) { glUniform2fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, Vec3 value) { glUniform3fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, Vec4 value) { glUniform4fv(Location(name), 1, glm::value_ptr(value)); }
void Shader::Set(const char* name, const Mat3& value) {
  // GLM stores matrices by column as GL expects, hence no transposing.
  glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(value));
}
void Shader::Set(const char* name, const Vec4* values, int count) {
  // The count is in vectors, not floats, and must be at least 1 because values[0] is read.
  glUniform4fv(Location(name), count, glm::value_ptr(values[0]));
}
void Shader::Set(const char* name, const Mat4* values, int count) {
  glUniformMatrix4fv(Location(name), count, GL_FALSE, glm::value_ptr(values[0]));
}

}  // namespace engine
